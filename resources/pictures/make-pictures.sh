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
    # sheaf CX TOP BOTTOM WAIST N: N stalks drawn from their top through a
    # narrow waist to their foot, fanning out above and below. Each stalk is
    # a yellow line with an olive shadow on its right.
    awk 'function sheaf(cx, top, bot, waist, n,   i, f, xt, xw, xb, yt) {
            for (i = 0; i < n; i++) {
                f = i - (n - 1) / 2
                xt = int(cx + f * 2.6 + 100) - 100; xw = int(cx + f * 2 + 100) - 100; xb = int(cx + f * 2 + 100) - 100
                yt = top + ((i * 2 + 1) % 3)    # uneven tips
                print "line", xt + 1, yt + 1, xw + 1, waist, "o"
                print "line", xw + 1, waist, xb + 1, bot, "o"
                print "line", xt, yt, xw, waist, "y"
                print "line", xw, waist, xb, bot, "y"
            }
            # the cord around the waist
            print "rect", int(cx - n - 0.5), waist - 1, int(cx + n + 0.5), waist, "o"
         }
         BEGIN { sheaf(8.5, 3, 28, 16, 5); sheaf(22.5, 5, 28, 17, 4) }'
}

yarrow16() {
    cat <<'EOF'
size 16 16 b
EOF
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
function mix(t) { # blend the current colour (R,G,B) toward (mr,mg,mb) by t
    if (t < 0) t = 0; if (t > 1) t = 1
    R += (mr - R) * t; G += (mg - G) * t; B += (mb - B) * t
}
function to(r, g, b, t) { mr = r; mg = g; mb = b; mix(t) }
function smooth(a, b, v,   t) { t = (v - a) / (b - a); if (t < 0) t = 0; if (t > 1) t = 1; return t * t * (3 - 2 * t) }
# ridge lines of the three mountain ranges (y of the ridge at x)
function far(x)  { return 47 - 15 * exp(-((x - 22) / 9) ^ 2) - 8 * exp(-((x - 52) / 8) ^ 2) + 1.2 * sin(x * 0.9) }
function mid(x)  { return 60 - 10 * exp(-((x - 44) / 11) ^ 2) - 3 * exp(-((x - 8) / 6) ^ 2) + 0.8 * sin(x * 1.3 + 1) }
function near(x) { return 80 - 14 * exp(-((x - 6) / 16) ^ 2) + 1.5 * exp(-((x - 40) / 10) ^ 2) + 0.6 * sin(x * 0.7) }
# a trigram of the ring: nonzero when (x,y) falls on one of its lines
function trigram(x, y, k,   a, u, v, ang, j, bit, lv) {
    ang = k * 3.14159265 / 4            # k = 0 at the top, going left round
    a = x - SX; v = y - SY
    # radial (outward) and tangential coordinates
    rr = -(a * sin(ang)) - (v * cos(ang))
    u  = a * cos(ang) - v * sin(ang)
    rr -= RING
    if (u < -2.6 || u > 2.6) return 0
    for (j = 0; j < 3; j++) {           # j = 0 is the inner (bottom) line
        lv = -2 + 2 * j
        if (rr >= lv - 0.5 && rr < lv + 0.5) {
            bit = substr(TRI[k], j + 1, 1)
            if (bit == "0" && u > -0.7 && u < 0.7) return 0
            return 1
        }
    }
    return 0
}
function paint(x, y,   d, t, f, m, n, h, k, bx, by, e) {
    # sky: night blue at the top, rose, then pale gold at the horizon
    t = y / 52
    if (t < 0.5) { R = 38; G = 44; B = 104; to(196, 132, 150, t / 0.5) }
    else { R = 196; G = 132; B = 150; to(248, 214, 160, (t - 0.5) / 0.5) }
    # glow and disc of the sun
    d = sqrt((x - SX) ^ 2 + (y - SY) ^ 2)
    to(255, 236, 190, 0.55 * exp(-((d / 11) ^ 2)))
    if (d < 5.5) { R = 255; G = 244; B = 214; to(255, 210, 130, d / 5.5 * 0.5) }
    # ring of the eight trigrams around the sun
    for (k = 0; k < 8; k++) if (trigram(x, y, k)) to(120, 62, 40, 0.75)
    # far range: lavender, paler toward its foot
    f = far(x)
    if (y > f) { R = 132; G = 122; B = 170; to(236, 214, 206, smooth(f, f + 16, y)); to(90, 84, 140, 0.25 * smooth(f + 3, f, y)) }
    # middle range: blue green, with a lit left flank
    m = mid(x)
    if (y > m) { R = 62; G = 98; B = 110; to(98, 140, 140, 0.5 * smooth(2, -2, mid(x + 1.5) - mid(x - 1.5))); to(220, 216, 206, 0.8 * smooth(m + 12, m + 3, y) * smooth(m, m + 10, y)) }
    # a band of mist over the valley
    to(236, 228, 220, 0.55 * exp(-(((y - 66) / 3.5) ^ 2)) * (0.6 + 0.4 * sin(x * 0.25)))
    # near slope: deep green, darker downward
    n = near(x)
    if (y > n) { R = 58; G = 88; B = 52; to(24, 40, 30, smooth(n, n + 16, y)); to(110, 130, 80, 0.6 * smooth(n + 2, n, y)) }
    # the hermitage on a ledge of the near slope
    hut(x, y)
    # the pine on the left
    pine(x, y)
}
function hut(x, y,   cx, by) {
    cx = 47; by = 74.5
    # ledge of rock under the hut
    if (y > by && y < by + 3.5 && x > cx - 9 + (y - by) && x < cx + 9 - (y - by) * 1.5) { R = 84; G = 80; B = 72; to(40, 38, 36, (y - by) / 3.5) }
    # walls
    if (x > cx - 5 && x < cx + 5 && y > by - 5 && y <= by) {
        R = 226; G = 204; B = 160; to(150, 120, 90, (x - cx + 5) / 10 * 0.5)
        if (x > cx - 2.5 && x < cx + 0.5 && y > by - 4 && y < by - 1.5) { R = 255; G = 190; B = 90 }   # lit window
        if (x > cx + 1.8 && x < cx + 3.6 && y > by - 4) { R = 92; G = 60; B = 40 }                      # door
    }
    # roof with turned-up eaves
    e = (x - cx) / 8
    if (e > -1 && e < 1 && y > by - 9.2 + 1.2 * (1 - e * e) * 0 - 1.6 * e * e + 1.0 && y <= by - 4.8 - 1.6 * e * e + 0.6) {
        R = 70; G = 62; B = 66; to(30, 28, 34, (y - (by - 8)) / 4)
    }
    if (x > cx - 0.6 && x < cx + 0.6 && y > by - 10.5 && y <= by - 7.5) { R = 40; G = 34; B = 36 }       # ridge finial
}
function pine(x, y,   t, cxx, w, k, px, py, rx, ry, q) {
    # trunk: leans right as it rises from the foot at (11, 90)
    t = (90 - y) / 40
    if (t >= 0 && t <= 1) {
        cxx = 11 + 6 * t * t - 2 * sin(t * 3.0)
        w = 2.4 - 1.2 * t
        if (x > cxx - w && x < cxx + w) { R = 92; G = 62; B = 44; to(150, 110, 78, smooth(cxx - w, cxx + w, x) * 0.8); to(50, 34, 28, 0.4 * smooth(cxx, cxx - w, x)) }
    }
    # a few boughs
    bough(x, y, 13, 62, 26, 57)
    bough(x, y, 14, 56, 4, 52)
    bough(x, y, 15, 52, 24, 46)
    # flat pads of needles, dark below, lit along their tops
    for (k = 0; k < NP; k++) {
        rx = PW[k]; ry = PH[k]
        q = ((x - PX[k]) / rx) ^ 2 + ((y - PY[k]) / ry) ^ 2
        if (q < 1 && y > PY[k] - ry * (0.9 - 0.25 * cos((x - PX[k]) * 2.1))) {
            R = 30; G = 70; B = 46
            to(86, 132, 70, smooth(PY[k] + ry * 0.2, PY[k] - ry, y))
            to(16, 36, 28, 0.7 * smooth(0.4, 1, q) * smooth(PY[k] - ry * 0.2, PY[k] + ry, y))
        }
    }
}
function bough(x, y, x0, y0, x1, y1,   t, yy) {
    if ((x - x0) * (x - x1) > 0) return
    t = (x - x0) / (x1 - x0)
    yy = y0 + (y1 - y0) * t - 1.5 * sin(t * 3.14159)
    if (y > yy - 0.7 && y < yy + 0.7) { R = 80; G = 54; B = 40 }
}
BEGIN {
    W = 71; H = 90; SS = 4
    SX = 31; SY = 23; RING = 15
    # Trigram lines inner to outer, clockwise from the top in the
    # earlier-heaven order: heaven, lake, fire, thunder, earth, mountain,
    # water, wind.
    split("111 110 101 100 000 001 010 011", tt, " ")
    for (k = 0; k < 8; k++) TRI[k] = tt[k + 1]
    NP = split("10 20 4 20 13 9", a1, " "); split("50 56 51 45 44 60", a2, " ")
    split("6 6 5 5 4 3", a3, " "); split("2.4 2.4 2.2 2.2 2.0 1.8", a4, " ")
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
mainicon 16 1 6 2 1 1 2 1 | canvas | topng mainicon16.png
mainicon 32 1 13 4 2 2 3 2 | canvas | topng mainicon32.png
mainicon 48 2 19 6 4 2 5 3 | canvas | topng mainicon48.png
mainicon 128 4 52 16 10 6 14 8 | canvas | topng mainicon128.png
mainicon 256 8 104 32 20 12 28 16 | canvas | topng mainicon256.png

about > "$work/about.ppm"
# Soft gradients reduced to a 256-entry palette, error diffusion to keep
# them smooth; PNG8 keeps it an 8-bit palette image.
"$IM" "$work/about.ppm" -dither FloydSteinberg -colors 256 "${PNGOPTS[@]}" "PNG8:$here/about.png"
