#include "platform/qt/window/fc_face_match.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace {

// The faces the clock names are Latin faces: their digits and letters are
// drawn the same way in every locale.
constexpr const char* kFixedLanguage = "en";
// A name no font has, to learn the family that unknown names come out as.
constexpr const char* kNoSuchFace = "Zentil No Such Face 7f3a9c";

struct PatternFree {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

const char* GenericName(FaceKind kind) {
    switch (kind) {
    case FaceKind::Serif: return "serif";
    case FaceKind::SansSerif: return "sans-serif";
    case FaceKind::Monospace: return "monospace";
    case FaceKind::Cursive: return "cursive";
    case FaceKind::Fantasy: return "fantasy";
    case FaceKind::Any: break;
    }
    return nullptr;
}

// Fontconfig's best match for the pattern, with the language set before the
// defaults are filled in (the defaults only add one where none is set).
Pattern Match(FcPattern* pattern) {
    FcLangSet* languages = FcLangSetCreate();
    FcLangSetAdd(languages, reinterpret_cast<const FcChar8*>(kFixedLanguage));
    FcPatternAddLangSet(pattern, FC_LANG, languages);
    FcLangSetDestroy(languages);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    return Pattern(FcFontMatch(nullptr, pattern, &result));
}

Pattern MatchFace(const QString& face) {
    Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(face.toUtf8().constData()));
    return Match(pattern.get());
}

QStringList FamilyNames(const FcPattern* font) {
    QStringList names;
    FcChar8* name = nullptr;
    for (int i = 0; font && FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        names << QString::fromUtf8(reinterpret_cast<const char*>(name));
    return names;
}

}  // namespace

QString DrawingFamily(const QString& face, FaceKind kind, bool bold, bool italic) {
    Pattern pattern(FcPatternCreate());
    if (!face.isEmpty())
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(face.toUtf8().constData()));
    // After the face, so that the kind is only the fallback.
    if (const char* generic = GenericName(kind))
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(generic));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    const QStringList names = FamilyNames(Match(pattern.get()).get());
    return names.isEmpty() ? QString() : names.front();
}

QStringList FamilyNamesStandingFor(const QString& face) {
    QStringList drawn = FamilyNames(MatchFace(face).get());
    if (drawn.isEmpty() || drawn == FamilyNames(MatchFace(QString::fromLatin1(kNoSuchFace)).get())) return {};
    return drawn;
}
