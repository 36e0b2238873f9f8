#!/usr/bin/env bash
# Opens the checker's --csv table in LibreOffice Calc, told to evaluate formulas as it imports
# (the way a spreadsheet that runs them would read the file), and checks that every name that
# begins as a formula comes out as the text it was, not as a result. The unguarded line shows
# that this Calc does run a formula it is given.
#
# Usage: check_csv_in_spreadsheet.sh CHECKER KEY_FILE
set -euo pipefail

if (($# != 2)); then
    echo "usage: $0 CHECKER KEY_FILE" >&2
    exit 2
fi
checker=$1
key=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Codes made with the shipped key: QWER-AVXH-BJBV carries A and 87 seconds.
cat >"$work/class.csv" <<'SHEET'
name,code
=1+1,QWER-AVXH-BJBV
+1+1,QWER-AVXH-BJBV
-1+1,QWER-AVXH-BJBV
@SUM(1+1),QWER-AVXH-BJBV
"=HYPERLINK(""http://x.example"",""A"")",QWER-AVXH-BJBV
SHEET
status=0
ASTRODRIFT_SCORE_KEY_FILE=$key LC_ALL=C.UTF-8 "$checker" --csv --class "$work/class.csv" \
    >"$work/grades.csv" || status=$?
if ((status != 1)); then
    echo "FAIL: the checker ended with status $status, not 1 (the names' initials differ)"
    exit 1
fi
printf 'Name\n=1+1\n' >"$work/unguarded.csv"

# The import options: comma, double quote, UTF-8, from line 1, standard cells, US English,
# then (13th) evaluate formulas. The export writes the cells as Calc shows them.
for sheet in grades unguarded; do
    timeout 120 soffice --headless -env:UserInstallation="file://$work/profile" \
        --infilter='CSV:44,34,76,1,,1033,false,false,false,false,false,-1,true' \
        --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,false,true,false,false,false' \
        --outdir "$work/out" "$work/$sheet.csv" >"$work/soffice.log" 2>&1 || {
        echo "FAIL: LibreOffice could not convert $sheet.csv:"
        cat "$work/soffice.log"
        exit 1
    }
done

python3 - "$work/grades.csv" "$work/out/grades.csv" "$work/out/unguarded.csv" <<'PY'
import csv, sys
written, calc, unguarded = (list(csv.reader(open(p, newline='', encoding='utf-8'))) for p in sys.argv[1:])
failures = []
if unguarded[1][0] != '2':
    failures.append(f'this Calc does not run formulas on import ({unguarded[1][0]!r}), so the check shows nothing')
names = [row[0] for row in written[1:]]
if len(names) != 5 or not all(name.startswith("'") for name in names):
    failures.append(f'the checker did not guard every name: {names}')
for row_written, row_calc in zip(written[1:], calc[1:]):
    if row_written[0] != row_calc[0]:
        failures.append(f'Calc read {row_written[0]!r} as {row_calc[0]!r}')
if len(calc) != len(written):
    failures.append(f'Calc read {len(calc)} lines, the checker wrote {len(written)}')
for failure in failures:
    print('FAIL:', failure)
if failures:
    sys.exit(1)
print('ok: LibreOffice Calc runs none of the names the checker wrote')
PY
