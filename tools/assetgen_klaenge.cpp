// The twelve sounds: short synthesised tones and noises, 16-bit PCM mono WAV.
#include "assetgen.h"
#include <QtEndian>
#include <QVector>
#include <cmath>
#include <cstdint>
#include <functional>

namespace ASSETS {

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Signal = QVector<double>;

Signal stille(double sek) { return Signal(int(sek * kRate), 0.0); }

// Deterministic noise in -1..1.
struct Rauschen {
    uint32_t s = 0x2545F491u;
    double naechstes()
    {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return double(s) / 2147483648.0 - 1.0;
    }
};

// A tone whose frequency may glide; form 0 sine, 1 soft square, 2 brassy saw.
Signal ton(double sek, std::function<double(double)> frequenz, int form, std::function<double(double)> huelle)
{
    Signal s(int(sek * kRate));
    double phase = 0;
    for (int i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        phase += 2 * kPi * frequenz(t) / kRate;
        double v = 0;
        switch (form) {
        case 0: v = std::sin(phase); break;
        case 1: v = std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5; v *= 0.8; break;
        default:
            for (int k = 1; k <= 6; ++k) v += std::sin(k * phase) / k;
            v *= 0.55;
            break;
        }
        s[i] = v * huelle(t);
    }
    return s;
}

// Attack, then hold, then release over the last part of the length.
std::function<double(double)> adsr(double laenge, double an = 0.01, double aus = 0.08)
{
    return [=](double t) {
        if (t < an) return t / an;
        if (t > laenge - aus) return qMax(0.0, (laenge - t) / aus);
        return 1.0;
    };
}

std::function<double(double)> abklingen(double tempo)
{
    return [=](double t) { return std::min(1.0, t / 0.002) * std::exp(-t * tempo); };
}

std::function<double(double)> fest(double f) { return [=](double) { return f; }; }

void mischen(Signal& ziel, const Signal& quelle, double abSek, double pegel = 1.0)
{
    const int ab = int(abSek * kRate);
    if (ziel.size() < ab + quelle.size()) ziel.resize(ab + quelle.size(), 0.0);
    for (int i = 0; i < quelle.size(); ++i) ziel[ab + i] += quelle[i] * pegel;
}

// Two signals played together from the start.
Signal summe(Signal a, const Signal& b)
{
    mischen(a, b, 0);
    return a;
}

Signal knall(double sek, double tempo, double tiefpass, uint32_t saat)
{
    Rauschen r;
    r.s = saat;
    Signal s(int(sek * kRate));
    double y = 0;
    for (int i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        y += tiefpass * (r.naechstes() - y);
        s[i] = y * std::exp(-t * tempo) * 2.0;
    }
    return s;
}

QByteArray wav(const Signal& s, double pegel)
{
    double spitze = 1e-9;
    for (double v : s) spitze = qMax(spitze, std::fabs(v));
    const double faktor = pegel * 32767.0 / spitze;
    QByteArray daten;
    daten.resize(s.size() * 2);
    for (int i = 0; i < s.size(); ++i) {
        const auto w = qint16(std::lround(qBound(-32767.0, s[i] * faktor, 32767.0)));
        qToLittleEndian<qint16>(w, daten.data() + 2 * i);
    }
    QByteArray out;
    auto u32 = [&out](quint32 v) { char b[4]; qToLittleEndian(v, b); out.append(b, 4); };
    auto u16 = [&out](quint16 v) { char b[2]; qToLittleEndian(v, b); out.append(b, 2); };
    out.append("RIFF");
    u32(36 + quint32(daten.size()));
    out.append("WAVEfmt ");
    u32(16);
    u16(1);             // PCM
    u16(1);             // mono
    u32(kRate);
    u32(kRate * 2);     // bytes per second
    u16(2);             // block align
    u16(16);            // bits per sample
    out.append("data");
    u32(quint32(daten.size()));
    out.append(daten);
    return out;
}

double note(int halbtoeneUeberA4) { return 440.0 * std::pow(2.0, halbtoeneUeberA4 / 12.0); }

} // namespace

bool Klaenge(const QString& ziel)
{
    struct Eintrag {
        const char* name;
        Signal signal;
        double pegel;
    };
    QVector<Eintrag> liste;

    // freiz_1: a rising whistle.
    liste.append({"freiz_1", ton(0.45, [](double t) { return 900 + 1400 * t / 0.45; }, 0, adsr(0.45, 0.02, 0.1)), 0.6});

    // freiz_2: a two-note whistle, up and up again.
    {
        Signal s = ton(0.14, fest(1320), 0, adsr(0.14, 0.01, 0.03));
        mischen(s, ton(0.2, fest(1760), 0, adsr(0.2, 0.01, 0.08)), 0.16);
        liste.append({"freiz_2", s, 0.55});
    }

    // siren: a tone wailing up and down twice.
    liste.append({"siren", ton(1.3, [](double t) { return 750 + 350 * std::sin(2 * kPi * t / 0.65 - kPi / 2); }, 1,
                               adsr(1.3, 0.05, 0.15)),
                  0.5});

    // tataa: a short and a long brass note.
    {
        Signal s = ton(0.16, fest(note(-2)), 2, adsr(0.16, 0.01, 0.04));
        mischen(s, ton(0.6, fest(note(3)), 2, adsr(0.6, 0.02, 0.2)), 0.2);
        liste.append({"tataa", s, 0.6});
    }

    // bongo: two drum hits, high then low.
    {
        Signal s = ton(0.2, [](double t) { return 330 - 60 * t; }, 0, abklingen(22));
        mischen(s, ton(0.25, [](double t) { return 220 - 40 * t; }, 0, abklingen(18)), 0.17);
        liste.append({"bongo", s, 0.8});
    }

    // clack: one dry click.
    liste.append({"clack", summe(knall(0.09, 60, 0.6, 0x1234567u), ton(0.09, fest(1900), 0, abklingen(80))), 0.7});

    // lachen: "ha ha ha ha", each syllable a little lower.
    {
        Signal s;
        for (int k = 0; k < 4; ++k) {
            const double f = 300 - 22 * k;
            Signal silbe = ton(0.16, [f](double t) { return f * (1 + 0.04 * std::sin(2 * kPi * 9 * t)); }, 2,
                               [](double t) { return std::sin(kPi * t / 0.16); });
            mischen(s, silbe, 0.22 * k);
        }
        liste.append({"lachen", s, 0.6});
    }

    // dubb: a low, soft thump.
    liste.append({"dubb", ton(0.28, [](double t) { return 110 - 50 * t; }, 0, abklingen(14)), 0.85});

    // klopf: three knocks on wood.
    {
        Signal s;
        for (int k = 0; k < 3; ++k)
            mischen(s, summe(knall(0.08, 70, 0.25, 0x9E3779B9u + k), ton(0.08, fest(520), 0, abklingen(55))), 0.17 * k);
        mischen(s, stille(0.05), 0.51);
        liste.append({"klopf", s, 0.75});
    }

    // ok: a friendly two-note chime.
    {
        Signal s = ton(0.25, fest(note(7)), 0, abklingen(7));
        mischen(s, ton(0.4, fest(note(12)), 0, abklingen(6)), 0.13);
        liste.append({"ok", s, 0.6});
    }

    // trompete: three brass notes rising to a held one.
    {
        Signal s;
        const int noten[] = {-9, -5, -2};
        for (int k = 0; k < 3; ++k) mischen(s, ton(0.17, fest(note(noten[k])), 2, adsr(0.17, 0.015, 0.04)), 0.19 * k);
        mischen(s, ton(0.55, fest(note(3)), 2, adsr(0.55, 0.02, 0.2)), 0.57);
        liste.append({"trompete", s, 0.6});
    }

    // fanfare: a rising major chord, then all its notes together.
    {
        Signal s;
        const int noten[] = {-9, -5, -2, 3};
        for (int k = 0; k < 4; ++k) mischen(s, ton(0.16, fest(note(noten[k])), 1, adsr(0.16, 0.01, 0.03)), 0.17 * k);
        for (int n : noten) mischen(s, ton(0.6, fest(note(n)), 1, adsr(0.6, 0.02, 0.25)), 0.7, 0.5);
        liste.append({"fanfare", s, 0.55});
    }

    bool ok = true;
    for (const Eintrag& e : liste)
        ok = schreibe(ziel + QStringLiteral("/SOUND/") + QLatin1String(e.name) + QStringLiteral(".wav"),
                      wav(e.signal, e.pegel))
            && ok;
    return ok;
}

} // namespace ASSETS
