#pragma once
// One running copy of the program per program folder: both copies would write the same
// settings and forms over each other. Two locks hold the folder while the program runs:
//  - the system's own lock on the folder itself. It needs no free space and no write access,
//    and the system gives it free when the process ends in any way; it answers for this
//    computer alone, and where the file system offers it (a folder on a network share may
//    not) it decides whether a copy runs here.
//  - a lock file in the folder that names its process and computer, the only sign a copy
//    on another computer leaves (a folder on a USB stick or a share). A lock file left by a
//    copy on this computer that no longer runs is taken over without a word.
#include <QDateTime>
#include <QString>
#include <memory>

class QLockFile;

namespace PW {

class Programmsperre {
public:
    // Tries to take the folder for this process.
    explicit Programmsperre(const QString& ordner);
    // Gives the folder free again.
    ~Programmsperre();
    Programmsperre(const Programmsperre&) = delete;
    Programmsperre& operator=(const Programmsperre&) = delete;

    // Another running copy holds the folder: this one must end without touching anything.
    bool belegt() const { return m_stand == Stand::Belegt; }
    // The lock file names a copy on another computer, which cannot be asked whether it still
    // runs: the user decides whether to take the folder over (uebernehmen) or to end.
    bool fremd() const { return m_stand == Stand::Fremd; }
    // The other computer's name and when its copy took the lock (the lock file's time).
    QString fremderRechner() const { return m_rechner; }
    QDateTime fremdSeit() const { return m_seit; }
    // Takes the folder over from the other computer's copy. Afterwards belegt() is true only
    // when the lock file stays in the way and the folder can be written.
    void uebernehmen();

    // This process holds the folder, by either lock. False when the folder is taken, and
    // also when no lock of either kind could be had (a folder without write access on a
    // file system without the system's lock): such a start goes on, as the program cannot
    // write its files there either.
    bool gehalten() const;

    // The lock file's name in the program folder.
    static QString Dateiname(const QString& ordner);

private:
    enum class Stand { Frei, Belegt, Fremd };
    // What an existing lock file that the lock file class does not give up says.
    void vorhandeneDateiPruefen();
    void ordnerSperren();
    void ordnerFreigeben();

    QString m_ordner;
    std::unique_ptr<QLockFile> m_datei;
    Stand m_stand = Stand::Frei;
    bool m_ordnerGehalten = false;
    int m_ordnerHandle = -1;
    QString m_rechner;
    QDateTime m_seit;
};

} // namespace PW
