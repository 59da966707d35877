#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace vantrel::test {

// A tiny HTTP server on 127.0.0.1 that answers every request with the status
// and body set beforehand, so tests of network code never leave the machine.
// Optionally holds the answer back until the test releases it.
class LocalHttpResponder : public QObject {
public:
    LocalHttpResponder()
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QUrl url(const QString& path = QStringLiteral("/Vantrel/update-manifest.json")) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
    }

    void answer(int status, QByteArray body)
    {
        status_ = status;
        body_ = std::move(body);
    }
    // While held, requests wait; release() answers the waiting ones.
    void hold() { held_ = true; }
    void release()
    {
        held_ = false;
        for (const QPointer<QTcpSocket>& socket : waiting_)
            if (socket) respond(socket);
        waiting_.clear();
    }

    int requestCount() const { return requests_; }

private:
    void read(QTcpSocket* socket)
    {
        buffers_[socket] += socket->readAll();
        if (!buffers_[socket].contains("\r\n\r\n")) return;
        buffers_.remove(socket);
        ++requests_;
        if (held_)
            waiting_.push_back(socket);
        else
            respond(socket);
    }

    void respond(QTcpSocket* socket)
    {
        QByteArray response = "HTTP/1.1 " + QByteArray::number(status_) + " Status\r\n"
            + "Content-Type: application/json\r\nConnection: close\r\nContent-Length: "
            + QByteArray::number(body_.size()) + "\r\n\r\n" + body_;
        socket->write(response);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> buffers_;
    QList<QPointer<QTcpSocket>> waiting_;
    int status_ = 200;
    QByteArray body_;
    bool held_ = false;
    int requests_ = 0;
};

}  // namespace vantrel::test
