#!/bin/bash
# Draws every picture of Kestren and writes the PNGs next to this script.
# Deterministic: the same ImageMagick 6 gives the same bytes on every run.
#
# The small pictures are laid out pixel by pixel (ASCII art plus a few
# geometric helpers) into a plain PPM, so they hold exactly the colours
# named below and no blended edge pixels; ImageMagick only turns that PPM
# into a PNG. The about picture is painted per pixel with soft gradients
# and then reduced to a 256-entry palette.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
IM=/usr/bin/convert            # Debian's ImageMagick 6, never a stand-in
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# PNG without timestamps or other varying chunks, no alpha channel.
PNGOPTS=(-alpha off -strip -define png:exclude-chunks=date,time,bKGD)

# ---------------------------------------------------------------------------
# canvas: reads drawing commands on stdin, prints a plain PPM (P3).
#   size W H CH           canvas of W x H filled with colour CH
#   pal CH R G B          colour CH is RGB(R,G,B)
#   px X Y CH             one pixel
#   rect X0 Y0 X1 Y1 CH   filled rectangle, corners inclusive
#   line X0 Y0 X1 Y1 CH   1-pixel line, points rounded half up
#   disc CX CY R2 CH      pixels whose centre (X,Y) has (X-CX)^2+(Y-CY)^2 <= R2
#   art X Y               rows of characters follow until a line "end";
#                         '.' leaves the pixel as it is
# ---------------------------------------------------------------------------
canvas() {
    awk '
    function put(x, y, c) { if (x >= 0 && x < W && y >= 0 && y < H) g[y * W + x] = c }
    function rnd(v) { return int(v + 1000.5) - 1000 }
    inart {
        if ($0 == "end") { inart = 0; next }
        for (i = 1; i <= length($0); i++) {
            c = substr($0, i, 1)
            if (c != "." && c != " ") put(ax + i - 1, ay, c)
        }
        ay++; next
    }
    $1 == "size" { W = $2; H = $3; for (i = 0; i < W * H; i++) g[i] = $4; next }
    $1 == "pal"  { col[$2] = $3 " " $4 " " $5; next }
    $1 == "px"   { put($2, $3, $4); next }
    $1 == "rect" { for (y = $3; y <= $5; y++) for (x = $2; x <= $4; x++) put(x, y, $6); next }
    $1 == "line" {
        dx = $4 - $2; dy = $5 - $3
        n = (dx < 0 ? -dx : dx); m = (dy < 0 ? -dy : dy); if (m > n) n = m
        if (n == 0) { put($2, $3, $6); next }
        for (k = 0; k <= n; k++) put(rnd($2 + dx * k / n), rnd($3 + dy * k / n), $6)
        next
    }
    $1 == "disc" {
        for (y = 0; y < H; y++) for (x = 0; x < W; x++)
            if ((x - $2) ^ 2 + (y - $3) ^ 2 <= $4) put(x, y, $5)
        next
    }
    $1 == "art"  { inart = 1; ax = $2; ay = $3; next }
    END {
        printf "P3\n%d %d\n255\n", W, H
        for (y = 0; y < H; y++) {
            s = ""
            for (x = 0; x < W; x++) {
                c = g[y * W + x]
                if (!(c in col)) { print "canvas: colour " c " has no pal entry" > "/dev/stderr"; exit 1 }
                s = s (x ? " " : "") col[c]
            }
            print s
        }
    }'
}

# topng NAME: PPM on stdin -> NAME next to this script.
topng() {
    cat > "$work/$1.ppm"
    "$IM" "$work/$1.ppm" "${PNGOPTS[@]}" "$here/$1"
}

# ---------------------------------------------------------------------------
# 1. emblem.png: 周易 across the top, hexagram (three solid bars over three
#    broken) at the lower left, a yin-yang disc at the lower right.
# ---------------------------------------------------------------------------
emblem() {
    echo "size 32 32 w"
    echo "pal w 255 255 255"
    echo "pal k 0 0 0"
    # 周: the 冂 frame, 土 inside the top, 口 below it.
    cat <<'EOF'
art 1 1
.kkkkkkkkkkkkk
.k...........k
.k.....k.....k
.k..kkkkkkk..k
.k.....k.....k
.k.kkkkkkkkk.k
.k...........k
.k..kkkkkkk..k
.k..k.....k..k
.k..k.....k..k
.k..kkkkkkk..k
.k...........k
k............k
k..........kkk
end
EOF
    # 易: 日 on top, 勿 below (bar turning down into a hook, three sweeps).
    cat <<'EOF'
art 17 1
...kkkkkkkk...
...k......k...
...kkkkkkkk...
...k......k...
...kkkkkkkk...
....k.........
..kkkkkkkkkkkk
...k...k...k.k
..k...k...k..k
.k...k...k...k
....k...k....k
...k...k.....k
......k......k
.....k.....kk.
end
EOF
    # Hexagram, bars 13 wide and 1 high with a 1-row space; broken bars
    # leave a 3-pixel gap. Top three solid, bottom three broken.
    local y
    for y in 18 20 22; do echo "rect 1 $y 13 $y k"; done
    for y in 24 26 28; do echo "rect 1 $y 5 $y k"; echo "rect 9 $y 13 $y k"; done
    # Yin-yang disc, 14 across (columns 17..30, rows 17..30): the light
    # half on the left with a dark eye, the dark half on the right with a
    # light eye, inside a dark rim.
    cat <<'EOF'
art 17 17
.....kkkk.....
...kk....kk...
..k.......kk..
.k....kk..kkk.
.k....kk..kkk.
k.........kkkk
k........kkkkk
k....kkkkkkkkk
k...kkkkkkkkkk
.k..kk..kkkkk.
.k..kk..kkkkk.
..k.kkkkkkkk..
...kkkkkkkk...
.....kkkk.....
end
EOF
}

# ---------------------------------------------------------------------------
# 2./3. Coins: 25 pixels across (x and y 3..27), rim ring, square frame
#    around a white 5 x 5 hole (13..17).
# ---------------------------------------------------------------------------
coin() {  # coin DISC RING FRAME  (each "R G B")
    echo "size 32 32 w"
    echo "pal w 255 255 255"
    echo "pal d $1"
    echo "pal r $2"
    echo "pal f $3"
    echo "disc 15 15 156.25 r"     # radius 12.5: columns 3..27
    echo "disc 15 15 110.25 d"     # radius 10.5: a 2-pixel rim
    echo "rect 11 11 19 19 f"      # 2-pixel square frame
    echo "rect 13 13 17 17 w"      # the hole
}

# ---------------------------------------------------------------------------
# 4. Yarrow stalks: two sheaves of upright stalks, yellow shaded olive,
#    on blue.
# ---------------------------------------------------------------------------
yarrow_pal() {
    echo "pal b 0 0 255"
    echo "pal y 255 255 0"
    echo "pal o 128 128 0"
}

yarrow32() {
    echo "size 32 32 b"
    yarrow_pal
    # sheaf CX TOP BOTTOM WAIST N: N stalks standing straight and close
    # (2 columns apart) from their foot up to the cord at the waist, fanning
    # out a little above it, their tips at uneven heights. Each stalk is a
    # yellow line with an olive shadow on its right.
    awk 'function sheaf(cx, top, bot, waist, n,   i, f, xt, xw, yt) {
            for (i = 0; i < n; i++) {
                f = i - (n - 1) / 2
                xt = int(cx + f * 2.6 + 100) - 100; xw = int(cx + f * 2 + 100) - 100
                yt = top + ((i * 2 + 1) % 3)
                print "line", xt + 1, yt + 1, xw + 1, waist, "o"
                print "rect", xw + 1, waist, xw + 1, bot, "o"
                print "line", xt, yt, xw, waist, "y"
                print "rect", xw, waist, xw, bot, "y"
            }
            # the cord around the waist
            print "rect", int(cx - n - 0.5), waist - 1, int(cx + n + 0.5), waist, "o"
         }
         BEGIN { sheaf(8.5, 3, 28, 16, 5); sheaf(22.5, 5, 28, 17, 4) }'
}

yarrow16() {  # the same two sheaves, drawn by hand at 16 x 16
    echo "size 16 16 b"
    yarrow_pal
    cat <<'EOF'
art 0 0
................
.y.....y........
.yo.y..yo....y..
.yo.yo.yo.y..yo.
.yo.yo.yo.yo.yo.
.yo.yo.yo.yo.yo.
..yoyoyo...yoyo.
..yoyoyo...yoyo.
.oooooooo.oooooo
..yoyoyo...yoyo.
..yoyoyo...yoyo.
..yoyoyo...yoyo.
..yoyoyo...yoyo.
..yoyoyo...yoyo.
..yoyoyo...yoyo.
................
end
EOF
}

# ---------------------------------------------------------------------------
# 5. Main icon: two six-line figures side by side; the right one is the left
#    one with every line turned over, raised by size/16 pixels.
#    Lines of the left figure, bottom to top (1 = yang, 0 = yin):
# ---------------------------------------------------------------------------
ICON_LINES=(1 0 1 0 0 1)

# mainicon S M W C T SP Y O
#   S size, M left margin, W figure width, C space between the figures,
#   T bar thickness, SP space between bars, Y gap in a yin bar, O raise.
mainicon() {
    local S=$1 M=$2 W=$3 C=$4 T=$5 SP=$6 Y=$7 O=$8
    local Hf=$((6 * T + 5 * SP))
    local top=$(((S - Hf - O) / 2))
    local half=$(((W - Y) / 2))
    echo "size $S $S w"
    echo "pal w 255 255 255"
    echo "pal k 0 0 0"
    local fig x0 y0 i yang ybar
    for fig in 0 1; do
        x0=$((M + fig * (W + C)))
        y0=$((top + O - fig * O))      # top row of this figure
        for i in 0 1 2 3 4 5; do       # i = 0 is the bottom line
            yang=${ICON_LINES[$i]}
            ((fig == 1)) && yang=$((1 - yang))
            ybar=$((y0 + (5 - i) * (T + SP)))
            if ((yang)); then
                echo "rect $x0 $ybar $((x0 + W - 1)) $((ybar + T - 1)) k"
            else
                echo "rect $x0 $ybar $((x0 + half - 1)) $((ybar + T - 1)) k"
                echo "rect $((x0 + W - half)) $ybar $((x0 + W - 1)) $((ybar + T - 1)) k"
            fi
        done
    done
}

# ---------------------------------------------------------------------------
# 6. about.png: a painted hermitage scene, 71 x 90, 256-entry palette.
#    Painted per pixel with 4 x 4 samples, then reduced to 256 colours.
# ---------------------------------------------------------------------------
about() {
    awk -f "$work/about.awk"
}

cat > "$work/about.awk" <<'EOF'
function clamp(v) { return v < 0 ? 0 : (v > 255 ? 255 : v) }
# blend the current colour (R,G,B) toward (r,g,b) by t
function to(r, g, b, t) {
    if (t <= 0) return; if (t > 1) t = 1
    R += (r - R) * t; G += (g - G) * t; B += (b - B) * t
}
function smooth(a, b, v,   t) { t = (v - a) / (b - a); if (t < 0) t = 0; if (t > 1) t = 1; return t * t * (3 - 2 * t) }
function gauss(v, w) { return exp(-(v / w) ^ 2) }
function ab(v) { return v < 0 ? -v : v }
# a fixed, repeatable texture in [-1, 1]
function grain(x, y) { return sin(x * 2.9 + y * 1.3) * 0.5 + sin(x * 1.1 - y * 3.7 + 2) * 0.5 }
# ridge lines of the three ranges (y of the ridge at x)
function far(x)  { return 47 - 15 * gauss(x - 8, 8) - 10 * gauss(x - 56, 7) - 3 * gauss(x - 36, 4) + 1.1 * sin(x * 0.9) + 0.5 * sin(x * 2.3) }
function mid(x)  { return 61 - 9 * gauss(x - 44, 11) - 4 * gauss(x - 6, 6) + 0.8 * sin(x * 1.3 + 1) + 0.4 * sin(x * 3.1) }
function near(x) { return 82 - 13 * gauss(x - 4, 15) - 6 * gauss(x - 49, 9) + 0.5 * sin(x * 0.8) }
function paint(x, y,   d, t, f, m, n, px, py, k) {
    px = int(x); py = int(y)
    # sky: night blue at the top, rose, then pale gold at the horizon
    t = y / 54
    if (t < 0.5) { R = 36; G = 42; B = 102; to(194, 128, 150, t / 0.5) }
    else { R = 194; G = 128; B = 150; to(250, 216, 162, (t - 0.5) / 0.5) }
    # glow and disc of the sun
    d = sqrt((x - SX - 0.5) ^ 2 + (y - SY - 0.5) ^ 2)
    to(255, 236, 190, 0.6 * gauss(d, 10))
    if (d < 5) { R = 255; G = 246; B = 218; to(255, 206, 128, (d / 5) ^ 2 * 0.7) }
    # ring of the eight trigrams around it, whole pixels
    if ((px, py) in TRI) to(112, 46, 44, 0.8)
    # two birds
    if ((px, py) in BIRD) { R = 70; G = 50; B = 80 }
    # far range: lavender, shaded on the right of each slope, misty at its foot
    f = far(x)
    if (y > f) {
        R = 140; G = 128; B = 176
        to(92, 84, 140, 0.5 * smooth(-1, 2, far(x + 1) - far(x - 1)))
        to(236, 214, 206, smooth(f + 2, f + 17, y))
    }
    # a wisp of cloud across the far range
    to(246, 232, 222, 0.6 * gauss(y - 41 - 2 * sin(x * 0.15), 1.6) * smooth(8, 20, x) * smooth(64, 50, x))
    # middle range: blue green, its sunward slopes lit
    m = mid(x)
    if (y > m) {
        R = 64; G = 100; B = 112
        to(112, 150, 146, 0.55 * smooth(1, -2, mid(x + 1) - mid(x - 1)))
        to(40, 70, 84, 0.25 * (0.5 + 0.5 * grain(x * 0.7, y * 0.5)) * smooth(m, m + 3, y))
        to(226, 220, 210, 0.75 * smooth(m + 4, m + 13, y))
    }
    # mist over the valley
    to(238, 230, 222, 0.5 * gauss(y - 69, 3) * (0.7 + 0.3 * sin(x * 0.21)))
    # near hills: deep green, lit along the crest, darker downward
    n = near(x)
    if (y > n) {
        R = 64; G = 98; B = 56
        to(128, 150, 86, 0.7 * smooth(n + 2.5, n, y))
        to(22, 38, 30, smooth(n + 1, n + 14, y))
        to(36, 58, 36, 0.35 * (0.5 + 0.5 * grain(x * 1.7, y * 1.9)))
    }
    hut(x, y)
    pine(x, y)
}
function hut(x, y,   cx, by, e, yu, yl, s) {
    cx = 49; by = 76.3
    e = ab(x - cx)
    # stone footing
    if (e < 6 - (y - by) && y > by && y < by + 1.6) { R = 96; G = 92; B = 86; to(52, 50, 48, (y - by) / 1.6) }
    # walls, lit from the left
    if (e < 4.3 && y > by - 4.4 && y <= by) {
        R = 232; G = 212; B = 170; to(170, 140, 108, smooth(cx - 4, cx + 4, x) * 0.6)
        if (x > cx - 3 && x < cx - 0.6 && y > by - 3.6 && y < by - 1.4) { R = 255; G = 196; B = 96 }   # lit window
        if (x > cx + 1.2 && x < cx + 3 && y > by - 3.8) { R = 88; G = 58; B = 40 }                    # door
        if (e > 3.6) { R = 96; G = 66; B = 48 }                                                         # corner posts
    }
    # roof: a short ridge, slopes out to wide eaves that turn up at the tips
    yu = by - 9 + 0.6 * (e > 1.5 ? e - 1.5 : 0) - 1.3 * smooth(5.2, 7.3, e)
    yl = by - 4.1 - 1.1 * smooth(4.8, 7.3, e)
    if (e < 7.3 && y >= yu && y <= yl) {
        R = 74; G = 68; B = 82; to(36, 32, 42, smooth(yu, yl, y)); to(130, 120, 130, 0.6 * smooth(yu + 1, yu, y))
    }
    if (e < 0.5 && y > by - 10.4 && y < yu + 0.5) { R = 46; G = 40; B = 48 }    # finial
    # a thread of incense smoke drifting up and right
    s = by - 9 - y
    if (s > 0 && s < 16) to(244, 238, 236, 0.6 * gauss(x - (cx + 2.5 + s * 0.35 + 1.3 * sin(s * 0.6)), 0.55) * smooth(16, 6, s))
}
function pine(x, y,   t, cx, w, k, q, top) {
    # trunk: from its foot at (10, 90) it bends right, then back left
    t = (90 - y) / 42
    if (t >= 0 && t <= 1) {
        cx = 10 + 7 * t - 5 * t * t * t + 1.2 * sin(t * 7)
        w = 2.5 - 1.6 * t
        if (ab(x - cx) < w) {
            R = 96; G = 64; B = 46
            to(164, 120, 84, 0.8 * smooth(cx - w, cx + w * 0.3, x) * smooth(cx + w, cx, x))
            to(46, 30, 26, 0.5 * smooth(cx, cx - w, x))
            to(60, 40, 32, 0.3 * (0.5 + 0.5 * sin(y * 2.2 + x)))
        }
    }
    # boughs
    bough(x, y, 15, 66, 27, 61)
    bough(x, y, 13, 60, 3, 56)
    bough(x, y, 15, 54, 25, 50)
    bough(x, y, 12, 50, 6, 47)
    # flat pads of needles: dark beneath, lit along their tops, tufted edges
    for (k = 0; k < NP; k++) {
        q = ((x - PX[k]) / PW[k]) ^ 2 + ((y - PY[k]) / PH[k]) ^ 2
        top = PY[k] - PH[k] * (0.75 + 0.25 * sin(x * 1.9 + k))
        if (q < 1 + 0.25 * sin(x * 2.7 + k * 2) && y > top) {
            R = 34; G = 74; B = 48
            to(98, 142, 76, smooth(PY[k], top, y))
            to(14, 34, 26, 0.75 * smooth(PY[k] - PH[k] * 0.2, PY[k] + PH[k], y))
            to(20, 50, 34, 0.35 * (0.5 + 0.5 * sin(x * 3.3 + y * 0.7)))
        }
    }
}
function bough(x, y, x0, y0, x1, y1,   t, yy) {
    if ((x - x0) * (x - x1) > 0) return
    t = (x - x0) / (x1 - x0)
    yy = y0 + (y1 - y0) * t - 1.5 * sin(t * 3.14159)
    if (ab(y - yy) < 0.75 - 0.3 * t) { R = 86; G = 58; B = 42 }
}
# trigram k (0 at the top, then round to the left) as whole pixels in TRI:
# upright, 5 pixels wide, its three lines 2 rows apart, the bottom line
# first in LINES; the eight stand on a circle of radius 14 round the sun.
function trigram(k, lines,   cx, cy, j, m) {
    cx = SX + int(DX[k] * 14 + 100.5) - 100; cy = SY + int(DY[k] * 14 + 100.5) - 100
    for (j = 0; j < 3; j++)
        for (m = -2; m <= 2; m++)
            if (m != 0 || substr(lines, j + 1, 1) == "1") TRI[cx + m, cy + 2 - 2 * j] = 1
}
BEGIN {
    W = 71; H = 90; SS = 4
    SX = 32; SY = 22
    # the earlier-heaven order from the top round to the left: heaven, lake,
    # fire, thunder, earth, mountain, water, wind (lines bottom first)
    split("0 -0.7071 -1 -0.7071 0 0.7071 1 0.7071", a1, " "); split("-1 -0.7071 0 0.7071 1 0.7071 0 -0.7071", a2, " ")
    split("111 110 101 100 000 001 010 011", a3, " ")
    for (k = 0; k < 8; k++) { DX[k] = a1[k + 1]; DY[k] = a2[k + 1]; trigram(k, a3[k + 1]) }
    n = split("53 12 55 12 52 13 54 13 56 13   59 17 61 17 60 18", b, " ")
    for (k = 1; k < n; k += 2) BIRD[b[k], b[k + 1]] = 1
    NP = split("9 21 4 20 13 9", a1, " "); split("54 60 55 49 45 64", a2, " ")
    split("6.5 6.5 5 5.5 4 3", a3, " "); split("2.4 2.4 2.2 2.2 2.0 1.8", a4, " ")
    for (k = 0; k < NP; k++) { PX[k] = a1[k + 1]; PY[k] = a2[k + 1]; PW[k] = a3[k + 1]; PH[k] = a4[k + 1] }
    printf "P3\n%d %d\n255\n", W, H
    for (y = 0; y < H; y++) {
        s = ""
        for (x = 0; x < W; x++) {
            sr = sg = sb = 0
            for (j = 0; j < SS; j++) for (i = 0; i < SS; i++) {
                paint(x + (i + 0.5) / SS, y + (j + 0.5) / SS)
                sr += R; sg += G; sb += B
            }
            n = SS * SS
            s = s (x ? " " : "") int(clamp(sr / n) + 0.5) " " int(clamp(sg / n) + 0.5) " " int(clamp(sb / n) + 0.5)
        }
        print s
    }
}
EOF

# ---------------------------------------------------------------------------
emblem | canvas | topng emblem.png
coin "128 0 0" "192 192 192" "255 0 0" | canvas | topng yangcoin.png
coin "0 0 128" "128 128 128" "0 0 0" | canvas | topng yincoin.png
yarrow32 | canvas | topng yarrow32.png
yarrow16 | canvas | topng yarrow16.png
# Each size has its own whole-pixel geometry (bars 1:1 with their spaces
# when small, thicker than the spaces from 48 up; margins and yin gaps picked
# per size), the raise being size/16.
#        S   M   W   C   T  SP   Y   O
mainicon  16  1   6   2   1   1   2   1 | canvas | topng mainicon16.png
mainicon  32  1  13   4   2   2   3   2 | canvas | topng mainicon32.png
mainicon  48  2  19   6   4   2   5   3 | canvas | topng mainicon48.png
mainicon 128  4  52  16  10   6  14   8 | canvas | topng mainicon128.png
mainicon 256  8 104  32  20  12  28  16 | canvas | topng mainicon256.png

about > "$work/about.ppm"
# The painting holds a few thousand colours. Ask the quantizer (plain, no
# dithering, which would scatter stray dots) for n colours, n rising from
# 256, until the result uses exactly 256: a full 256-entry palette.
n=256
while :; do
    "$IM" "$work/about.ppm" -dither None -colors $n "$work/about.miff"
    got=$("$IM" "$work/about.miff" -format %k info:)
    ((got >= 256)) && break
    n=$((n + 1))
done
if ((got != 256)); then
    echo "make-pictures.sh: about.png: $got colours at -colors $n, not 256; retouch the painting" >&2
    exit 1
fi
"$IM" "$work/about.miff" "${PNGOPTS[@]}" "PNG8:$here/about.png"
