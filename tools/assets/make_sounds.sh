#!/bin/sh
# Makes the sound files of data/: the spoken numbers and operators with
# espeak-ng's Japanese voice, and the four signal sounds with sox. Every file
# ends up 16-bit PCM mono at 22050 Hz, peak -3 dBFS, with the silence before
# and after the sound cut away so that a number read in parts (2, 10, 3)
# flows as one word.
#   tools/assets/make_sounds.sh          (needs espeak-ng and sox)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
data=$(cd "$here/../../data" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

RATE=22050
# A brighter, slower voice than the default suits first-graders.
VOICE=ja+f2
SPEED=125
PITCH=60

# Cut silence below about -45 dBFS at both ends, leave 10 ms of air,
# soften the edges and bring the peak to -3 dBFS.
finish() {
    sox -R "$1" -r $RATE -c 1 -b 16 "$2" \
        silence 1 0.005 0.6% reverse silence 1 0.005 0.6% fade q 0.02 \
        reverse fade q 0.004 pad 0.01 0.01 norm -3
}

say() {  # say FILE TEXT
    espeak-ng -v $VOICE -s $SPEED -p $PITCH -w "$work/raw.wav" "$2"
    finish "$work/raw.wav" "$data/$1"
}

say 0.wav ぜろ
say 1.wav いち
say 2.wav に
say 3.wav さん
say 4.wav よん
say 5.wav ご
say 6.wav ろく
say 7.wav なな
say 8.wav はち
say 9.wav きゅう
say 10.wav じゅう
say 100.wav ひゃく
say tasu.wav たす
say hiku.wav ひく
# "=" is read as the particle は of 「３たす４は７」, which is pronounced わ.
say wa.wav わ

tone() {  # tone FILE SECONDS WAVE FREQUENCY... : one note, a soft attack and a decay
    out=$1 len=$2 shape=$3
    shift 3
    n=$#
    synth=""
    for f in "$@"; do synth="$synth $shape $f"; done
    # shellcheck disable=SC2086  # one synth argument per partial
    sox -R -n -r $RATE -c "$n" -b 16 "$work/partials.wav" synth "$len" $synth
    sox -R "$work/partials.wav" -c 1 "$out" remix - fade q 0.006 -0 "$(awk "BEGIN { print $len * 0.8 }")"
}

# maru: a bright "ding-dong" of two bell-like notes (E6 then C6 with overtones)
tone "$work/m1.wav" 0.28 sine 1318.5 2637 3956
tone "$work/m2.wav" 0.55 sine 1046.5 2093 3139.5
sox -R "$work/m1.wav" "$work/m2.wav" "$work/maru_raw.wav" gain -6 reverb 25 50 60
finish "$work/maru_raw.wav" "$data/maru.wav"

# BATSU: two low, round "boo" notes, filtered so they never sound harsh
tone "$work/b1.wav" 0.2 triangle 233 466
tone "$work/b2.wav" 0.34 triangle 196 392
sox -R -n -r $RATE -c 1 -b 16 "$work/gap.wav" trim 0 0.06
sox -R "$work/b1.wav" "$work/gap.wav" "$work/b2.wav" "$work/batsu_raw.wav" lowpass 900
finish "$work/batsu_raw.wav" "$data/BATSU.wav"

# goukaku: a short fanfare C5 E5 G5, then a held C-major chord
tone "$work/f1.wav" 0.13 square 523.25
tone "$work/f2.wav" 0.13 square 659.25
tone "$work/f3.wav" 0.13 square 783.99
tone "$work/f4.wav" 0.2 square 659.25
tone "$work/f5.wav" 0.8 square 523.25 659.25 783.99 1046.5
sox -R "$work/f1.wav" "$work/f2.wav" "$work/f3.wav" "$work/f4.wav" "$work/f5.wav" \
    "$work/fanfare_raw.wav" gain -6 lowpass 2600 reverb 20 50 50
finish "$work/fanfare_raw.wav" "$data/goukaku.wav"

# hugokaku: a gentle falling tune G4 F4 E4 D4 ... C4, soft and slow
tone "$work/h1.wav" 0.26 triangle 392
tone "$work/h2.wav" 0.26 triangle 349.23
tone "$work/h3.wav" 0.26 triangle 329.63
tone "$work/h4.wav" 0.26 triangle 293.66
tone "$work/h5.wav" 0.7 triangle 261.63 329.63
sox -R "$work/h1.wav" "$work/h2.wav" "$work/h3.wav" "$work/h4.wav" "$work/h5.wav" \
    "$work/fall_raw.wav" gain -6 lowpass 1500 reverb 25 50 50
finish "$work/fall_raw.wav" "$data/hugokaku.wav"

echo "sounds written to $data"
