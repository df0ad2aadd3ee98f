// How fontconfig draws a face, asked in one fixed language. Fontconfig ranks
// a font of the desktop's language above the families an alias adds, so under
// a Japanese locale "Times New Roman" would come out in a gothic face although
// a family made to its metrics is installed; the clock's faces must look the
// same in every locale.
#pragma once

#include <QString>
#include <QStringList>

// The generic family fontconfig falls back to when the face is not installed.
enum class FaceKind { Any, Serif, SansSerif, Monospace, Cursive, Fantasy };

// The family fontconfig draws the face with; empty when fontconfig finds none.
QString DrawingFamily(const QString& face, FaceKind kind, bool bold, bool italic);

// Every name of the family fontconfig draws the face with, when an installed
// family or an alias stands for the face; empty when it comes out as the
// family every unknown name gets.
QStringList FamilyNamesStandingFor(const QString& face);
