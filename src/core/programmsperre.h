#pragma once
// One running copy of the program per program folder. A lock file in the folder names the
// process that holds it; a second copy finds it taken and must not go on, since both copies
// would write the same settings and forms over each other. A lock left by a copy that no
// longer runs (a crash, a killed process) is taken over, so it never blocks the next start.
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
    bool belegt() const { return m_belegt; }
    // This process holds the lock. False when the folder is taken, and also when no lock
    // file could be made there (a folder without write access): such a start goes on, as
    // the program cannot write its files there either.
    bool gehalten() const;

    // The lock file's name in the program folder.
    static QString Dateiname(const QString& ordner);

private:
    std::unique_ptr<QLockFile> m_datei;
    bool m_belegt = false;
};

} // namespace PW
