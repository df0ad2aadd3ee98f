// The number of font families Qt's font database lists, as the Font dialog
// gets them (the bench checks that its generated families are among them),
// and how many of them begin with the prefix given as the first argument.
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString prefix = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QStringList families = QFontDatabase::families();
    long long prefixed = 0;
    for (const QString& family : families) prefixed += !prefix.isEmpty() && family.startsWith(prefix);
    std::printf("%lld %lld\n", static_cast<long long>(families.size()), prefixed);
    return 0;
}
