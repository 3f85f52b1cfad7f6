#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// A small HTTP server on the loopback address for the update tests, serving set answers by path.
class LoopbackServer : public QObject {
public:
    struct Answer {
        int Status = 200;
        QByteArray Body;
        QByteArray Location;         // sent with a redirect status
        qint64 AnnouncedLength = -1; // the Content-Length sent; the body's size when not set
        bool WithoutLength = false;  // no Content-Length: the body ends when the server closes
        bool Stall = false;          // sends the headers and half of the body, then nothing
        bool CloseEarly = false;     // sends the headers and half of the body, then closes
        int TrickleMs = 0;           // sends the body a byte at a time, one every TrickleMs
    };

    LoopbackServer();

    void Set(const QString& path, Answer answer) { answers_.insert(path, std::move(answer)); }
    QUrl Url(const QString& path) const;
    int Requests(const QString& path) const { return requests_.value(path); }

private:
    void Serve(QTcpSocket* socket);
    static void Trickle(QTcpSocket* socket, const QByteArray& body, int intervalMs);

    QTcpServer server_;
    QHash<QString, Answer> answers_;
    QHash<QString, int> requests_;
};
