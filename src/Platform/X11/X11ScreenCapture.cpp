#include "Platform/X11/X11ScreenCapture.h"

#include <xcb/composite.h>
#include <xcb/render.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace vantrel {

namespace {

template <class Reply>
struct Freed {
    Reply* reply;
    explicit Freed(Reply* r) : reply(r) {}
    ~Freed() { std::free(reply); }
    Freed(const Freed&) = delete;
    Freed& operator=(const Freed&) = delete;
    Reply* operator->() const { return reply; }
    explicit operator bool() const { return reply != nullptr; }
};

constexpr std::uint8_t renderOpSrc = XCB_RENDER_PICT_OP_SRC;
constexpr std::uint8_t renderOpOver = XCB_RENDER_PICT_OP_OVER;

class CompositedCaptureSession final : public ScreenCaptureSession {
public:
    static std::unique_ptr<CompositedCaptureSession> open(const QByteArray& displayName,
                                                          const std::vector<std::uintptr_t>& excluded,
                                                          std::string& error);
    ~CompositedCaptureSession() override;

    bool capture(const QRect& area, QImage& image, std::string& error) override;

private:
    struct Format {
        xcb_render_pictformat_t id = 0;
        bool hasAlpha = false;
    };
    struct Candidate {
        xcb_window_t window;
        xcb_get_window_attributes_cookie_t attributes;
        xcb_get_geometry_cookie_t geometry;
    };

    explicit CompositedCaptureSession(xcb_connection_t* connection) : connection_(connection) {}
    bool setUp(int screenNumber, const std::vector<std::uintptr_t>& excluded, std::string& error);
    bool readFormats(std::string& error);
    bool ensureTarget(QSize size);
    bool ensureSharedMemory(std::size_t bytes);
    void releaseSharedMemory();
    void composeWallpaper(const QRect& area, const xcb_get_property_cookie_t* wallpaper);
    bool readTarget(const QRect& area, QImage& image, std::string& error);
    void drainErrors();

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    xcb_visualid_t rootVisual_ = 0;
    std::uint8_t rootDepth_ = 0;
    std::unordered_map<xcb_visualid_t, Format> visualFormats_;
    std::unordered_set<xcb_window_t> excluded_;
    xcb_atom_t wallpaperAtom_ = XCB_NONE;

    QSize targetSize_;
    xcb_pixmap_t target_ = 0;
    xcb_render_picture_t targetPicture_ = 0;

    bool sharedMemoryUsable_ = false;
    xcb_shm_seg_t segment_ = 0;
    int segmentId_ = -1;
    void* segmentMemory_ = nullptr;
    std::size_t segmentBytes_ = 0;
};

std::unique_ptr<CompositedCaptureSession> CompositedCaptureSession::open(const QByteArray& displayName,
                                                                         const std::vector<std::uintptr_t>& excluded,
                                                                         std::string& error)
{
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), &screenNumber);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        error = "cannot connect to the X display";
        return nullptr;
    }
    std::unique_ptr<CompositedCaptureSession> session(new CompositedCaptureSession(connection));
    if (!session->setUp(screenNumber, excluded, error)) return nullptr;
    return session;
}

bool CompositedCaptureSession::setUp(int screenNumber, const std::vector<std::uintptr_t>& excluded, std::string& error)
{
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
    if (!screens.rem) {
        error = "the X display has no such screen";
        return false;
    }
    root_ = screens.data->root;
    rootVisual_ = screens.data->root_visual;
    rootDepth_ = screens.data->root_depth;
    for (std::uintptr_t id : excluded) excluded_.insert(static_cast<xcb_window_t>(id));

    // Pixels are read as 32-bit words, least significant byte first (BGRX).
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    bool wordPixels = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == rootDepth_ && f.data->bits_per_pixel == 32) wordPixels = true;
    if ((rootDepth_ != 24 && rootDepth_ != 32) || !wordPixels || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) {
        error = "the X screen's pixel format is not 24-bit true colour";
        return false;
    }

    const auto composite = xcb_composite_query_version(connection_, 0, 4);
    const auto render = xcb_render_query_version(connection_, 0, 11);
    const auto fixes = xcb_xfixes_query_version(connection_, 5, 0);
    const auto shm = xcb_shm_query_version(connection_);
    Freed compositeVersion(xcb_composite_query_version_reply(connection_, composite, nullptr));
    Freed renderVersion(xcb_render_query_version_reply(connection_, render, nullptr));
    Freed fixesVersion(xcb_xfixes_query_version_reply(connection_, fixes, nullptr));
    Freed shmVersion(xcb_shm_query_version_reply(connection_, shm, nullptr));
    if (!compositeVersion || (compositeVersion->major_version == 0 && compositeVersion->minor_version < 2)) {
        error = "the X server has no Composite extension";
        return false;
    }
    if (!renderVersion) {
        error = "the X server has no Render extension";
        return false;
    }
    if (!fixesVersion || fixesVersion->major_version < 2) {
        error = "the X server has no XFixes extension";
        return false;
    }
    sharedMemoryUsable_ = static_cast<bool>(shmVersion);
    if (!readFormats(error)) return false;

    const char wallpaper[] = "_XROOTPMAP_ID";
    Freed atom(xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 1, sizeof wallpaper - 1, wallpaper),
                                     nullptr));
    if (atom) wallpaperAtom_ = atom->atom;

    // From here on every top-level window keeps its whole picture.
    Freed failure(xcb_request_check(
        connection_, xcb_composite_redirect_subwindows_checked(connection_, root_, XCB_COMPOSITE_REDIRECT_AUTOMATIC)));
    if (failure) {
        error = "the X server refused to redirect the windows";
        return false;
    }
    return true;
}

bool CompositedCaptureSession::readFormats(std::string& error)
{
    Freed formats(xcb_render_query_pict_formats_reply(connection_, xcb_render_query_pict_formats(connection_), nullptr));
    if (!formats) {
        error = "the X server lists no picture formats";
        return false;
    }
    std::unordered_map<xcb_render_pictformat_t, bool> alphaOf;
    for (auto f = xcb_render_query_pict_formats_formats_iterator(formats.reply); f.rem;
         xcb_render_pictforminfo_next(&f))
        alphaOf[f.data->id] = f.data->type == XCB_RENDER_PICT_TYPE_DIRECT && f.data->direct.alpha_mask != 0;
    for (auto s = xcb_render_query_pict_formats_screens_iterator(formats.reply); s.rem; xcb_render_pictscreen_next(&s))
        for (auto d = xcb_render_pictscreen_depths_iterator(s.data); d.rem; xcb_render_pictdepth_next(&d))
            for (auto v = xcb_render_pictdepth_visuals_iterator(d.data); v.rem; xcb_render_pictvisual_next(&v))
                visualFormats_[v.data->visual] = {v.data->format, alphaOf[v.data->format]};
    if (!visualFormats_.count(rootVisual_)) {
        error = "the X screen's visual has no picture format";
        return false;
    }
    return true;
}

CompositedCaptureSession::~CompositedCaptureSession()
{
    if (targetPicture_) xcb_render_free_picture(connection_, targetPicture_);
    if (target_) xcb_free_pixmap(connection_, target_);
    releaseSharedMemory();
    // Closing the connection also ends the redirection.
    xcb_disconnect(connection_);
}

bool CompositedCaptureSession::ensureTarget(QSize size)
{
    if (target_ && targetSize_.width() >= size.width() && targetSize_.height() >= size.height()) return true;
    if (targetPicture_) xcb_render_free_picture(connection_, targetPicture_);
    if (target_) xcb_free_pixmap(connection_, target_);
    targetSize_ = size.expandedTo(targetSize_);
    target_ = xcb_generate_id(connection_);
    xcb_create_pixmap(connection_, rootDepth_, target_, root_, static_cast<std::uint16_t>(targetSize_.width()),
                      static_cast<std::uint16_t>(targetSize_.height()));
    targetPicture_ = xcb_generate_id(connection_);
    xcb_render_create_picture(connection_, targetPicture_, target_, visualFormats_[rootVisual_].id, 0, nullptr);
    return true;
}

bool CompositedCaptureSession::ensureSharedMemory(std::size_t bytes)
{
    if (!sharedMemoryUsable_) return false;
    if (segmentMemory_ && segmentBytes_ >= bytes) return true;
    releaseSharedMemory();
    segmentId_ = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (segmentId_ < 0) {
        sharedMemoryUsable_ = false;
        return false;
    }
    segmentMemory_ = shmat(segmentId_, nullptr, 0);
    if (segmentMemory_ == reinterpret_cast<void*>(-1)) {
        segmentMemory_ = nullptr;
        shmctl(segmentId_, IPC_RMID, nullptr);
        segmentId_ = -1;
        sharedMemoryUsable_ = false;
        return false;
    }
    segment_ = xcb_generate_id(connection_);
    Freed failure(xcb_request_check(
        connection_, xcb_shm_attach_checked(connection_, segment_, static_cast<std::uint32_t>(segmentId_), 0)));
    // Once the server holds it, the segment goes when both sides let go.
    shmctl(segmentId_, IPC_RMID, nullptr);
    if (failure) {
        // A server on another machine cannot share our memory.
        shmdt(segmentMemory_);
        segmentMemory_ = nullptr;
        segment_ = 0;
        sharedMemoryUsable_ = false;
        return false;
    }
    segmentBytes_ = bytes;
    return true;
}

void CompositedCaptureSession::releaseSharedMemory()
{
    if (!segmentMemory_) return;
    if (segment_) xcb_shm_detach(connection_, segment_);
    xcb_flush(connection_);
    shmdt(segmentMemory_);
    segmentMemory_ = nullptr;
    segment_ = 0;
    segmentBytes_ = 0;
}

void CompositedCaptureSession::composeWallpaper(const QRect& area, const xcb_get_property_cookie_t* wallpaper)
{
    Freed property(wallpaper ? xcb_get_property_reply(connection_, *wallpaper, nullptr) : nullptr);
    if (property && property->type == XCB_ATOM_PIXMAP && property->format == 32
        && xcb_get_property_value_length(property.reply) >= 4) {
        const xcb_pixmap_t pixmap = *static_cast<const xcb_pixmap_t*>(xcb_get_property_value(property.reply));
        const xcb_render_picture_t picture = xcb_generate_id(connection_);
        xcb_render_create_picture(connection_, picture, pixmap, visualFormats_[rootVisual_].id, 0, nullptr);
        const xcb_rectangle_t black{0, 0, static_cast<std::uint16_t>(area.width()),
                                    static_cast<std::uint16_t>(area.height())};
        xcb_render_fill_rectangles(connection_, renderOpSrc, targetPicture_, {0, 0, 0, 0xFFFF}, 1, &black);
        xcb_render_composite(connection_, renderOpSrc, picture, XCB_NONE, targetPicture_,
                             static_cast<std::int16_t>(area.x()), static_cast<std::int16_t>(area.y()), 0, 0, 0, 0,
                             static_cast<std::uint16_t>(area.width()), static_cast<std::uint16_t>(area.height()));
        xcb_render_free_picture(connection_, picture);
        return;
    }
    const xcb_rectangle_t whole{0, 0, static_cast<std::uint16_t>(area.width()),
                                static_cast<std::uint16_t>(area.height())};
    xcb_render_fill_rectangles(connection_, renderOpSrc, targetPicture_, {0, 0, 0, 0xFFFF}, 1, &whole);
}

bool CompositedCaptureSession::capture(const QRect& area, QImage& image, std::string& error)
{
    if (area.isEmpty()) {
        image = QImage();
        return true;
    }
    if (xcb_connection_has_error(connection_)) {
        error = "the connection to the X display was lost";
        return false;
    }
    ensureTarget(area.size());

    const auto tree = xcb_query_tree(connection_, root_);
    std::optional<xcb_get_property_cookie_t> wallpaper;
    if (wallpaperAtom_ != XCB_NONE)
        wallpaper = xcb_get_property(connection_, 0, root_, wallpaperAtom_, XCB_ATOM_PIXMAP, 0, 1);
    Freed treeReply(xcb_query_tree_reply(connection_, tree, nullptr));
    if (!treeReply) {
        if (wallpaper) xcb_discard_reply(connection_, wallpaper->sequence);
        error = "the X display's windows cannot be listed";
        return false;
    }
    // Asked for all at once: one round trip for the whole stack.
    const xcb_window_t* children = xcb_query_tree_children(treeReply.reply);
    const int count = xcb_query_tree_children_length(treeReply.reply);
    std::vector<Candidate> candidates;
    candidates.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (excluded_.count(children[i])) continue;
        candidates.push_back({children[i], xcb_get_window_attributes(connection_, children[i]),
                              xcb_get_geometry(connection_, children[i])});
    }

    composeWallpaper(area, wallpaper ? &*wallpaper : nullptr);
    for (const Candidate& candidate : candidates) {
        Freed attributes(xcb_get_window_attributes_reply(connection_, candidate.attributes, nullptr));
        Freed geometry(xcb_get_geometry_reply(connection_, candidate.geometry, nullptr));
        if (!attributes || !geometry) continue;  // gone meanwhile
        if (attributes->map_state != XCB_MAP_STATE_VIEWABLE || attributes->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT)
            continue;
        const int border = geometry->border_width;
        const QRect outer(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border);
        const QRect part = outer & area;
        if (part.isEmpty()) continue;
        const auto format = visualFormats_.find(attributes->visual);
        if (format == visualFormats_.end()) continue;

        const xcb_pixmap_t pixmap = xcb_generate_id(connection_);
        xcb_composite_name_window_pixmap(connection_, candidate.window, pixmap);
        const xcb_render_picture_t picture = xcb_generate_id(connection_);
        xcb_render_create_picture(connection_, picture, pixmap, format->second.id, 0, nullptr);
        // Only what the window's shape keeps.
        const xcb_xfixes_region_t shape = xcb_generate_id(connection_);
        xcb_xfixes_create_region_from_window(connection_, shape, candidate.window, XCB_SHAPE_SK_BOUNDING);
        xcb_xfixes_set_picture_clip_region(connection_, targetPicture_, shape,
                                           static_cast<std::int16_t>(outer.x() + border - area.x()),
                                           static_cast<std::int16_t>(outer.y() + border - area.y()));
        xcb_render_composite(connection_, format->second.hasAlpha ? renderOpOver : renderOpSrc, picture, XCB_NONE,
                             targetPicture_, static_cast<std::int16_t>(part.x() - outer.x()),
                             static_cast<std::int16_t>(part.y() - outer.y()), 0, 0,
                             static_cast<std::int16_t>(part.x() - area.x()),
                             static_cast<std::int16_t>(part.y() - area.y()), static_cast<std::uint16_t>(part.width()),
                             static_cast<std::uint16_t>(part.height()));
        xcb_xfixes_set_picture_clip_region(connection_, targetPicture_, XCB_NONE, 0, 0);
        xcb_xfixes_destroy_region(connection_, shape);
        xcb_render_free_picture(connection_, picture);
        xcb_free_pixmap(connection_, pixmap);
    }
    const bool read = readTarget(area, image, error);
    drainErrors();
    return read;
}

bool CompositedCaptureSession::readTarget(const QRect& area, QImage& image, std::string& error)
{
    if (image.size() != area.size() || image.format() != QImage::Format_RGB32)
        image = QImage(area.size(), QImage::Format_RGB32);
    const std::size_t rowBytes = static_cast<std::size_t>(area.width()) * 4;
    const auto width = static_cast<std::uint16_t>(area.width());
    const auto height = static_cast<std::uint16_t>(area.height());
    if (ensureSharedMemory(rowBytes * static_cast<std::size_t>(area.height()))) {
        Freed reply(xcb_shm_get_image_reply(
            connection_,
            xcb_shm_get_image(connection_, target_, 0, 0, width, height, ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, segment_, 0),
            nullptr));
        if (reply) {
            const auto* source = static_cast<const uchar*>(segmentMemory_);
            for (int y = 0; y < area.height(); ++y)
                std::memcpy(image.scanLine(y), source + rowBytes * static_cast<std::size_t>(y), rowBytes);
            return true;
        }
    }
    Freed reply(xcb_get_image_reply(
        connection_, xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, target_, 0, 0, width, height, ~0u),
        nullptr));
    if (!reply || static_cast<std::size_t>(xcb_get_image_data_length(reply.reply)) < rowBytes * area.height()) {
        error = "the composed screen cannot be read";
        return false;
    }
    const uchar* source = xcb_get_image_data(reply.reply);
    for (int y = 0; y < area.height(); ++y)
        std::memcpy(image.scanLine(y), source + rowBytes * static_cast<std::size_t>(y), rowBytes);
    return true;
}

void CompositedCaptureSession::drainErrors()
{
    // A window that went away between listing and drawing fails its
    // requests; that frame simply lacks it.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) std::free(event);
}

}  // namespace

X11ScreenCapture::X11ScreenCapture(const QString& displayName) : displayName_(displayName.toLocal8Bit()) {}

X11ScreenCapture::~X11ScreenCapture() = default;

std::unique_ptr<ScreenCaptureSession> X11ScreenCapture::open(const std::vector<std::uintptr_t>& excludedWindows,
                                                             std::string& error)
{
    return CompositedCaptureSession::open(displayName_, excludedWindows, error);
}

}  // namespace vantrel
