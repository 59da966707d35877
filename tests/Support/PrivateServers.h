#pragma once

#include "Support/WaitFor.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <string>

namespace vantrel::test {

// A server of a test's own (an X server, a JACK server), for a test that
// ends it while its clients use it; the shared servers of scripts/test stay
// untouched. Ended at the latest when this object goes.
class PrivateServer {
public:
    PrivateServer() = default;
    PrivateServer(const PrivateServer&) = delete;
    PrivateServer& operator=(const PrivateServer&) = delete;
    ~PrivateServer() { end(); }

    bool isRunning() const { return process_.state() == QProcess::Running; }
    // Tells it to end as the end of a session does (SIGTERM).
    void stop()
    {
        if (process_.state() != QProcess::NotRunning) process_.terminate();
    }
    // Ends it (SIGTERM) and waits until it is gone.
    void end()
    {
        if (process_.state() == QProcess::NotRunning) return;
        process_.terminate();
        if (!process_.waitForFinished(eventDeadlineMilliseconds)) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    // What it said, for a failure's message.
    std::string output()
    {
        output_ += process_.readAll();
        return output_.toStdString();
    }

protected:
    bool start(const QString& program, const QStringList& arguments)
    {
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(program, arguments);
        return process_.waitForStarted(eventDeadlineMilliseconds);
    }
    // Reads what the server writes until `ready` holds for all of it, the
    // server ends or the deadline passes.
    template <class Predicate>
    bool readUntil(Predicate ready)
    {
        QElapsedTimer waited;
        waited.start();
        while (!ready(output_)) {
            if (process_.state() != QProcess::Running || waited.elapsed() > eventDeadlineMilliseconds) return false;
            process_.waitForReadyRead(100);
            output_ += process_.readAll();
        }
        return true;
    }

    QProcess process_;
    QByteArray output_;
};

// Xvfb on a free display: -displayfd writes the number it chose.
class PrivateXServer : public PrivateServer {
public:
    PrivateXServer()
    {
        if (!start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                           QStringLiteral("-screen"), QStringLiteral("0"),
                                           QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                                           QStringLiteral("tcp"), QStringLiteral("-noreset")}))
            return;
        // The number comes on a line of its own, after the complaints about
        // the displays already taken.
        readUntil([this](const QByteArray& said) {
            for (const QByteArray& line : said.split('\n')) {
                bool isNumber = false;
                const int number = line.toInt(&isNumber);
                if (isNumber && said.contains(line + '\n')) display_ = QStringLiteral(":%1").arg(number);
            }
            return !display_.isEmpty();
        });
    }

    // Empty when it did not start.
    const QString& display() const { return display_; }

private:
    QString display_;
};

// jackd on its dummy driver (no sound card) under a name of its own, as
// scripts/test starts the shared one.
class PrivateJackServer : public PrivateServer {
public:
    explicit PrivateJackServer(const QString& name) : name_(name)
    {
        if (!start(QStringLiteral("jackd"), {QStringLiteral("--no-realtime"), QStringLiteral("--sync"),
                                            QStringLiteral("-t"), QStringLiteral("2000"), QStringLiteral("-n"), name,
                                            QStringLiteral("-d"), QStringLiteral("dummy"), QStringLiteral("-r"),
                                            QStringLiteral("48000"), QStringLiteral("-p"), QStringLiteral("1024")}))
            return;
        // Ready once a client can list its ports (a client that never
        // starts a server of its own).
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("JACK_NO_START_SERVER"), QStringLiteral("1"));
        waitFor([&] {
            if (!isRunning()) return true;
            QProcess list;
            list.setProcessEnvironment(environment);
            list.start(QStringLiteral("jack_lsp"), {QStringLiteral("-s"), name_});
            ready_ = list.waitForFinished(eventDeadlineMilliseconds) && list.exitStatus() == QProcess::NormalExit
                     && list.exitCode() == 0;
            return ready_;
        });
    }

    bool isReady() const { return ready_ && isRunning(); }
    const QString& name() const { return name_; }

private:
    QString name_;
    bool ready_ = false;
};

}  // namespace vantrel::test
