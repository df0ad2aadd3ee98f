# The menu entry and the software centre's metainfo, as the desktop's own
# validators see them, and the metainfo's ties to the rest: its launchable is
# the menu entry, its newest release is the program's version.
#
#   test_desktop_entry.sh path/to/zentil    (ZENTIL_SOURCE_DIR: the source tree)
set -uo pipefail
zentil=${1:?usage: test_desktop_entry.sh path/to/zentil}
res="${ZENTIL_SOURCE_DIR:?}/res"
id=org.zentil.Zentil
metainfo="$res/$id.metainfo.xml"

fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }

desktop-file-validate "$res/$id.desktop" || fail "desktop-file-validate rejects the menu entry"
pass "the menu entry validates"

appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
pass "the metainfo validates"

# field 'NAME [ATTRIBUTES]': the text of each one-line element <NAME [ATTRIBUTES]>.
field() { sed -n "s|.*<$1>\(.*\)</${1%% *}>.*|\1|p" "$metainfo"; }
[[ "$(field id)" == "$id" ]] || fail "the metainfo's id is '$(field id)'"
[[ "$(field 'launchable type="desktop-id"')" == "$id.desktop" ]] ||
    fail "the launchable is '$(field 'launchable type="desktop-id"')', not the menu entry"
newest=$(sed -n 's|.*<release version="\([^"]*\)".*|\1|p' "$metainfo" | head -n1)
version=$("$zentil" --version) || fail "--version failed"
[[ "$version" == "zentil $newest" ]] || fail "the newest release is '$newest', the program says '$version'"
pass "the metainfo names the menu entry and the program's version"
