// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The real print job with no printer installed: the page printer writes its PDF file into
// the Documents folder of a fresh home. Made before the QApplication, so that libcups
// and Qt both start from it.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

class NoPrinterHome {
public:
    NoPrinterHome()
    {
        // No print system answers on a port nobody listens on.
        qputenv("CUPS_SERVER", QStringLiteral("127.0.0.1:%1").arg(ClosedLocalPort()).toUtf8());
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral(".config")).toUtf8());
    }

    // Removes the PDF files written so far and returns the size of the last one; with
    // BREVANTO_KEEP_PDF set, that one is copied there first, to compare printouts.
    qint64 takePdfs() const
    {
        qint64 bytes = 0;
        const QDir documents(m_home.filePath(QStringLiteral("Documents")));
        for (const QFileInfo& pdf : documents.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time)) {
            if (bytes == 0 && !qEnvironmentVariableIsEmpty("BREVANTO_KEEP_PDF")) {
                QFile::remove(qEnvironmentVariable("BREVANTO_KEEP_PDF"));
                QFile::copy(pdf.filePath(), qEnvironmentVariable("BREVANTO_KEEP_PDF"));
            }
            if (bytes == 0)
                bytes = pdf.size();
            QFile::remove(pdf.filePath());
        }
        return bytes;
    }

private:
    static int ClosedLocalPort()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&addr), len) == 0
            && ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0;
        if (fd >= 0)
            ::close(fd);
        return bound ? ntohs(addr.sin_port) : 1;
    }

    QTemporaryDir m_home;
};
