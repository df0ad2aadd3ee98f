# The clock's faces draw the same in every locale. Fontconfig ranks fonts of
# the desktop's language (it reads FC_LANG, LC_ALL, LC_CTYPE or LANG, whether
# or not the locale is installed) above the families an alias adds, so under a
# Japanese locale "Times New Roman" came out in a gothic face, wider, although
# a family of its metrics is installed. The default clock, frozen at one
# instant, is pictured under C, a Japanese and a German locale.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/alarm_lib.sh"

unset LC_ALL LC_CTYPE LANGUAGE FC_LANG

frame_sum() { import -window "$W" rgb:- 2>/dev/null | md5sum; }
# A window mapped but not painted yet shows the black root behind it, and on a
# busy machine long enough to look settled: the default clock's white
# background at its left edge says it is painted.
painted() { [[ "$(import -window "$W" -crop 1x1+1+42 -depth 8 txt:- 2>/dev/null)" == *"#FFFFFF"* ]]; }

# picture LOCALE: the default clock's pixels under LOCALE, into $E2E_TMP/LOCALE.png.
picture() {
    write_ini <<INI
[Window]
xWindowOrg=300
yWindowOrg=200
[Format]
nWindowMove=0
INI
    LANG=$1 start_frozen_clock
    wait_until 10 painted || fail "under $1 the clock window was not painted"
    settled frame_sum >/dev/null
    import -window "$W" "$E2E_TMP/$1.png"
    stop_clock
}

e2e_start_display
# Without a Japanese face the comparison would show nothing.
LANG=ja_JP.UTF-8 fc-match -f '%{family}\n' "Times New Roman:bold" | grep -q "IPA" ||
    fail "fontconfig offers no Japanese face for Times New Roman under ja_JP (fonts-ipafont-gothic)"
for locale in C ja_JP.UTF-8 de_DE.UTF-8; do picture "$locale"; done
for locale in ja_JP.UTF-8 de_DE.UTF-8; do
    differing=$(compare -metric AE "$E2E_TMP/C.png" "$E2E_TMP/$locale.png" null: 2>&1)
    [[ "$differing" == 0 ]] || fail "under $locale $differing pixels differ from the clock under C"
done
pass "the default clock draws pixel for pixel the same under C, ja_JP.UTF-8 and de_DE.UTF-8"
