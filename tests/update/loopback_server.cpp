#include "loopback_server.h"

#include <QTcpSocket>
#include <QTimer>
#include <memory>

LoopbackServer::LoopbackServer() {
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Serve(socket); });
        }
    });
}

QUrl LoopbackServer::Url(const QString& path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
}

void LoopbackServer::Serve(QTcpSocket* socket) {
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n")) {
        return;
    }
    const QString path = QString::fromLatin1(request.split(' ').value(1));
    requests_[path] += 1;
    const Answer answer = answers_.value(path, Answer{.Status = 404, .Body = "not here"});

    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.Status) + " Answer\r\n";
    if (!answer.Location.isEmpty()) {
        head += "Location: " + answer.Location + "\r\n";
    }
    if (!answer.WithoutLength) {
        const qint64 length =
            answer.AnnouncedLength >= 0 ? answer.AnnouncedLength : answer.Body.size();
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    }
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    if (answer.TrickleMs > 0) {
        Trickle(socket, answer.Body, answer.TrickleMs);
        return;
    }
    if (answer.Stall || answer.CloseEarly) {
        socket->write(answer.Body.left(answer.Body.size() / 2));
        if (answer.CloseEarly) {
            socket->disconnectFromHost();
        }
        return;
    }
    socket->write(answer.Body);
    socket->disconnectFromHost();
}

void LoopbackServer::Trickle(QTcpSocket* socket, const QByteArray& body, int intervalMs) {
    auto* timer = new QTimer(socket);
    auto sent = std::make_shared<qsizetype>(0);
    QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, body, sent] {
        if (*sent == body.size()) {
            timer->stop();
            socket->disconnectFromHost();
            return;
        }
        socket->write(body.mid((*sent)++, 1));
    });
    timer->start(intervalMs);
}
