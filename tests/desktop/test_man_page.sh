# The man page renders without a warning, and it and --help say the same
# things: every line of --help is in the page (the usage line as the
# synopsis), and every option the page lists is in --help; every page it
# refers to under SEE ALSO is there to read.
#
#   test_man_page.sh path/to/zentil    (ZENTIL_BUILD_DIR: the build tree and its zentil.1)
set -uo pipefail
zentil=${1:?usage: test_man_page.sh path/to/zentil}
page="${ZENTIL_BUILD_DIR:?}/zentil.1"

fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }

[[ -f "$page" ]] || fail "no man page at $page"
warnings=$(groff -ww -z -mandoc "$page" 2>&1)
[[ -z "$warnings" ]] || fail "groff warns: $warnings"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
[[ -z "$warnings" ]] || fail "man -l warns: $warnings"
pass "renders without warnings"

# Plain text on one line (set on very long lines, so nothing is hyphenated),
# blanks squeezed, so that sentences and a tag with its text are found whole.
squeeze() { tr -s ' \t\n' ' ' | sed 's/^ //; s/ $//'; }
text=$(groff -mandoc -Tascii -rLL=5000n -P-cbou "$page" 2>/dev/null | squeeze)
help=$("$zentil" --help) || fail "--help failed"

while IFS= read -r line; do
    line=$(squeeze <<<"$line")
    [[ -z "$line" ]] && continue
    line=${line#Usage: }
    grep -qF -- "$line" <<<"$text" || fail "the man page does not say: $line"
done <<<"$help"
pass "every line of --help is in the man page"

# Options: the tags of OPTIONS' paragraphs ("-h, --help", "--version"), set
# in by 7 columns; their text is set in further.
page_options=$(awk '/^OPTIONS$/ { inside = 1; next } /^[A-Z]/ { inside = 0 } inside && /^       -/' \
    <<<"$(groff -mandoc -Tascii -P-cbou "$page" 2>/dev/null)" | grep -oE '(^| )-{1,2}[a-z]+' | tr -d ' ' | sort -u)
help_options=$(grep -E '^ +-' <<<"$help" | grep -oE '(^| )-{1,2}[a-z]+' | tr -d ' ' | sort -u)
[[ -n "$page_options" ]] || fail "the man page lists no options"
[[ "$page_options" == "$help_options" ]] ||
    fail "options differ: man page '$(echo $page_options)', --help '$(echo $help_options)'"
pass "the same options: $(echo $help_options)"

# SEE ALSO's references, "name(section)", each found by man.
see_also=$(awk '/^SEE ALSO$/ { inside = 1; next } /^[A-Z]/ { inside = 0 } inside' \
    <<<"$(groff -mandoc -Tascii -P-cbou "$page" 2>/dev/null)" | squeeze | grep -oE '[a-z][a-z0-9.-]*\([1-9]\)')
[[ -n "$see_also" ]] || fail "the man page has no SEE ALSO references"
for reference in $see_also; do
    name=${reference%(*} section=${reference#*(}
    man -w "${section%)}" "$name" >/dev/null 2>&1 || fail "SEE ALSO names $reference, which man does not find"
done
pass "every page under SEE ALSO is there: $(echo $see_also)"
