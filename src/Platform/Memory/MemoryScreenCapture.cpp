#include "Platform/Memory/MemoryScreenCapture.h"

#include <QPainter>

namespace vantrel {

class MemoryScreenCapture::Session final : public ScreenCaptureSession {
public:
    explicit Session(MemoryScreenCapture& owner) : owner_(owner) { ++owner_.liveSessions; }
    ~Session() override { --owner_.liveSessions; }

    bool capture(const QRect& area, QImage& image, std::string&) override
    {
        if (image.size() != area.size() || image.format() != QImage::Format_RGB32)
            image = QImage(area.size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        {
            std::lock_guard lock(owner_.mutex_);
            QPainter painter(&image);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            const QRect shown = area & owner_.desktop_.rect();
            if (!shown.isEmpty()) painter.drawImage(shown.topLeft() - area.topLeft(), owner_.desktop_, shown);
            owner_.lastArea_ = area;
        }
        ++owner_.captures;
        return true;
    }

private:
    MemoryScreenCapture& owner_;
};

MemoryScreenCapture::MemoryScreenCapture() = default;
MemoryScreenCapture::~MemoryScreenCapture() = default;

void MemoryScreenCapture::setDesktop(const QImage& desktop)
{
    std::lock_guard lock(mutex_);
    desktop_ = desktop.convertToFormat(QImage::Format_RGB32);
}

std::unique_ptr<ScreenCaptureSession> MemoryScreenCapture::open(const std::vector<std::uintptr_t>& excludedWindows,
                                                                std::string& error)
{
    ++opens;
    if (whileOpening) whileOpening();
    if (!openError.empty()) {
        error = openError;
        return nullptr;
    }
    {
        std::lock_guard lock(mutex_);
        lastExcluded_ = excludedWindows;
    }
    return std::make_unique<Session>(*this);
}

std::vector<std::uintptr_t> MemoryScreenCapture::lastExcluded() const
{
    std::lock_guard lock(mutex_);
    return lastExcluded_;
}

QRect MemoryScreenCapture::lastArea() const
{
    std::lock_guard lock(mutex_);
    return lastArea_;
}

}  // namespace vantrel
