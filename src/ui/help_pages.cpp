/*
 * Holds the text of the help pages in one constant table and finds a page by its panel id. Each
 * row joins a panel id with a title and a body in HTML, and the bodies refer to one another
 * through links of the form help:number, with help:contents for the list of pages. helpPages gives
 * the whole table for going through the pages in order, and findHelpPage gives a single row or
 * nullptr. The table is fixed at compile time, so the lookups share no changing state and need no
 * preparation.
 */
#include "ui/help_pages.h"

#include <QtGlobal>
#include <algorithm>

#include "ui/table_checks.h"
#include "ui/window_ids.h"

namespace {

// QT_TRANSLATE_NOOP only marks a literal for the translation tools and leaves it as it is, so the
// rows hold the source text, and translating is left to the code that shows it, under the context
// "Help". The source text is also the key of its translation: even a small correction to a title
// or body detaches the translations made for the old wording. A body is one key as a whole, so it
// has to be translated as a whole. A new page needs both macros, or the tools won't collect its
// text.
constexpr HelpPage pages[] = {
    {IntroductionPanel, QT_TRANSLATE_NOOP("Help", "Introduction"), QT_TRANSLATE_NOOP("Help", R"page(
<p>TallyPad is a scientific calculator. Its window has a display of one line at the top and a
keypad below it. You type or click an expression into the <b>input line</b> and press
<b>EXE</b> or Enter; the value then takes the input line's place in the <b>result line</b>.
Typing a letter or a digit starts a new expression, while an operator such as
<tt>+</tt> continues the calculation from the answer: the input line then reads
<tt>Ans+</tt>. See <a href="help:2001">The input line</a> for what you can type.</p>

<h3>The window</h3>
<ul>
<li><b>F11</b>, or a double click on a free spot of the window, opens and closes the extended
pane at the left: base keys, hexadecimal digits, word and line movement and more
functions. The window grows to the left; its right edge stays where it is.</li>
<li><b>F12</b> folds the keypad away, leaving only the display line, and brings it back.</li>
<li>Drag the window by any free spot of its surface.</li>
<li>The right mouse button, the context-menu key or Shift+F10 opens the popup menu; walk it
with the arrow keys, choose with Enter, close it with Esc. Over the input line
it offers the <a href="help:4014">bases</a>, the <a href="help:4013">angle units</a>, your
<a href="help:3001">variables and functions</a> and the clipboard; over the result line the
<a href="help:4011">display modes</a>, the <a href="help:4012">precision</a>, your symbols
and the clipboard; anywhere else the modes, bases, angle units, precision and the two
symbol editors.</li>
<li>The <b>TallyPad</b> menu of the menu bar (Alt+T) holds
<a href="help:4019">Save settings</a>, <a href="help:4020">Import symbols and Export
symbols</a>, the <a href="help:4030">Plot</a> window, <a href="help:4100">Options</a>, this introduction, the
<a href="help:contents">help contents</a> and <a href="help:6001">Product
information</a>.</li>
<li><b>F1</b> shows help for what has the focus, or for the highlighted menu item.</li>
</ul>

<h3>Keys</h3>
<table border="1" cellpadding="3" cellspacing="0">
<tr><td>Enter, number-pad Enter</td><td>EXE: evaluate the input line</td></tr>
<tr><td>Esc</td><td>AC: clear the input line (also clears an error)</td></tr>
<tr><td>Ctrl+C</td><td>copies the result as the result line shows it, or the selected part of
the input line</td></tr>
<tr><td>Ctrl+X, Ctrl+V</td><td>cut the selection, paste; a pasted line break becomes the
statement separator <tt>;</tt>, a pasted tab a blank</td></tr>
<tr><td>Ctrl+Q</td><td>closes the calculator, as its Close command does</td></tr>
<tr><td>Backspace</td><td>deletes the character before the caret; while a result or an error is
shown, brings the last expression back for editing, with the caret at the error</td></tr>
<tr><td>Delete</td><td>DEL: deletes the character at the caret, or the recalled history entry
when it is wholly selected; while a result is shown, deletes that result from the result
history. Shift+Delete cuts.</td></tr>
<tr><td>Up, Down</td><td>step through the input history (older, newer); while a result is shown,
through the result history</td></tr>
<tr><td>Left, Right</td><td>move the caret; while a result is shown, bring the last expression back
with the caret at its end (Left) or its start (Right)</td></tr>
<tr><td>Tab, Shift+Tab</td><td>move the caret one word right or left</td></tr>
<tr><td>the key left of 1</td><td>types the power operator <tt>^</tt> (the x^y key)</td></tr>
<tr><td>number pad</td><td>presses the matching keypad buttons; see
<a href="help:4100">Num lock sensitivity</a></td></tr>
<tr><td><tt>*</tt> and <tt>/</tt></td><td>type the multiplication and division signs of the
chosen <a href="help:4100">standard</a></td></tr>
</table>

<h3>The keypad</h3>
<ul>
<li><b>inv</b> and <b>hyp</b> change the next function key: inv sin types <tt>asin</tt>, hyp sin
<tt>sinh</tt>, both <tt>asinh</tt>; inv turns x^2, x^3 and x^y into <tt>sqrt</tt>,
<tt>cbrt</tt> and <tt>root( ; )</tt>, ln into <tt>exp</tt>, lg into <tt>pow10</tt> and lb
into <tt>pow2</tt>. They stay on through EXE and go off after the next key.</li>
<li>While a result is shown, a function key puts its name in front of the answer:
<tt>sqrt Ans</tt>.</li>
<li>The arrow buttons do what the arrow keys do; DEL and AC do what Delete and Esc do.</li>
<li>In the pane, <b>bin</b>, <b>oct</b>, <b>dec</b> and <b>hex</b> show the value once in that base
without changing the display mode; <b>b o d h</b> type the base prefixes <tt>0b 0o 0d 0h</tt>;
<b>A</b> to <b>F</b> are hexadecimal digits; <b>[ ]</b> types a space.</li>
</ul>

<h3>Results and errors</h3>
<p>Every value becomes the answer <tt>Ans</tt> (also <tt>ans</tt>) and is added to the result
history, which <tt>hist(n)</tt> reads: <tt>hist 0</tt> is the oldest result. Stepping past the
oldest or newest result shows &lt;No More Results&gt;; one more step starts again at the
other end.</p>
<p>An error shows in red in the result line. Until you press AC (or Esc) or Backspace, other
keys and menu commands are ignored. Backspace brings the expression back with the caret where
the error was found.</p>
<p>The mode, layout and window position are kept by <a href="help:4019">Save settings</a>; the
options when the Options dialog ends with OK; your symbols whenever they change.</p>

<h3>The terminal calculator</h3>
<p><tt>tallypad-cli</tt> is the same calculator for a terminal. It evaluates each expression
given on its command line, or each line of its standard input, as EXE does, and prints each
value on a line of its own. Options come before the expressions (<tt>--</tt> ends them):</p>
<table border="1" cellpadding="3" cellspacing="0">
<tr><td><tt>--angle rad|deg|grad</tt></td><td>angle unit (radians at first)</td></tr>
<tr><td><tt>--mode normal|scientific|engineering|fixed|sexagesimal|base</tt></td><td>display
mode</td></tr>
<tr><td><tt>--base 2|8|10|16</tt></td><td>parse and display base, with the Base display</td></tr>
<tr><td><tt>--precision N</tt></td><td>precision, 1 to 17 (12 at first)</td></tr>
<tr><td><tt>--results N</tt></td><td>keeps the newest N results, 0 for all (10000 at first);
<tt>hist 0</tt> is then the oldest result kept</td></tr>
<tr><td><tt>--standard pm|iso|ascii</tt></td><td>number standard</td></tr>
<tr><td><tt>--decimal C</tt></td><td>the national decimal sign (the locale's at first)</td></tr>
<tr><td><tt>--force-iso</tt></td><td>force ISO compliance</td></tr>
<tr><td><tt>--positions</tt></td><td>put the error position and a tab in front of error
lines</td></tr>
<tr><td><tt>--ini NAME</tt>, <tt>--no-profile</tt></td><td>the profile file to read, or none</td></tr>
<tr><td><tt>-f FILE</tt>, <tt>--file FILE</tt></td><td>evaluates each line of the file at
that place of the list; <tt>-f -</tt> reads standard input there</td></tr>
<tr><td><tt>--import FILE</tt></td><td>declares the symbols of a symbol file for this run
only</td></tr>
<tr><td><tt>--export FILE</tt></td><td>writes the user symbols to a file after the inputs</td></tr>
<tr><td><tt>-h</tt>, <tt>--help</tt>, <tt>-V</tt>, <tt>--version</tt></td><td>the option list,
the version</td></tr>
</table>
<p>The exit status is 0 when every input succeeded, 1 when any failed, 2 for a wrong
option.</p>
)page")},

    {InputLinePanel, QT_TRANSLATE_NOOP("Help", "The input line"), QT_TRANSLATE_NOOP("Help", R"page(
<p>The input line takes one or more statements separated by <tt>;</tt>. Each is evaluated in
turn and each value is shown and recorded; the last stays on display. <tt>x = 5</tt> assigns a
value to a variable for the rest of the run (to keep a variable, define it with
<a href="help:3101">Variables...</a>).</p>

<h3>Numbers</h3>
<ul>
<li>Both <tt>,</tt> and <tt>.</tt> are decimal separators: <tt>2,5</tt> and <tt>2.5</tt> are the
same number. Arguments are therefore separated by <tt>;</tt>: <tt>pow(2;10)</tt>.</li>
<li>Blanks may group the digits: <tt>1 000 000</tt>.</li>
<li><tt>e</tt> starts an exponent: <tt>1.5e-3</tt>; the EXP key types it.</li>
<li>Colons give degrees (or hours), minutes and seconds: <tt>1:30</tt> is 1.5.</li>
<li>Prefixes choose a base: <tt>0b101</tt>, <tt>0o17</tt>, <tt>0d99</tt>, <tt>0hFF</tt> or
<tt>0xFF</tt>. Numbers without a prefix are read in the <a href="help:4014">base</a> chosen
from the popup menu.</li>
<li>A number carries about 15 significant digits; a digit beyond what a number can hold is
refused with "Insignificant digit(s)".</li>
</ul>

<h3>Operators</h3>
<p>From the tightest binding to the loosest:</p>
<table border="1" cellpadding="3" cellspacing="0">
<tr><td><tt>²</tt> <tt>³</tt> <tt>!</tt></td><td>square, cube, factorial, after the value:
<tt>3!</tt></td></tr>
<tr><td><tt>^</tt> (also <tt>**</tt>)</td><td>power, grouped from the left: <tt>2^3^2</tt> is 64;
it binds tighter than a sign, so <tt>-2^2</tt> is -4, and a negative exponent needs
parentheses: <tt>2^(-1)</tt></td></tr>
<tr><td><tt>-</tt> <tt>+</tt> <tt>~</tt>, a function name</td><td>sign, bitwise not, and a function
of one argument without parentheses: <tt>sin 30 + 1</tt> is sin(30)+1</td></tr>
<tr><td><tt>*</tt> <tt>×</tt> <tt>·</tt> <tt>/</tt> <tt>÷</tt> <tt>%</tt></td><td>multiply, divide,
remainder (with the sign of the left operand); <tt>2(3)</tt> multiplies too</td></tr>
<tr><td><tt>+</tt> <tt>-</tt></td><td>add, subtract; a sum that loses the smaller operand
completely is refused with "Insignificant operation"</td></tr>
<tr><td><tt>&amp;</tt>, <tt>@</tt>, <tt>|</tt></td><td>bitwise and, exclusive or, or of the integer
parts</td></tr>
</table>
<p>Which signs are accepted depends on the <a href="help:4100">options</a>: with "Force ISO
compliance" <tt>*</tt>, <tt>**</tt> and <tt>÷</tt> are refused, and <tt>% &amp; @ | ~</tt> and the
prefixes only work in a base other than decimal or in the Base display.</p>

<h3>Functions and constants</h3>
<table border="1" cellpadding="3" cellspacing="0">
<tr><td><tt>sin cos tan asin acos atan atan2(y;x)</tt></td><td>in the chosen
<a href="help:4013">angle unit</a></td></tr>
<tr><td><tt>sinh cosh tanh asinh acosh atanh</tt></td><td>hyperbolic functions, also in the angle
unit</td></tr>
<tr><td><tt>ln exp lg log pow10 lb log2 pow2</tt></td><td>logarithms and powers of e, 10 and
2</td></tr>
<tr><td><tt>sq sqrt cb cbrt pow(x;y) root(x;n) hypot(x;y)</tt></td><td>powers and roots</td></tr>
<tr><td><tt>abs int frac mod(x;y)</tt></td><td>absolute value, integer part, fraction,
remainder</td></tr>
<tr><td><tt>hist n</tt></td><td>the n-th result of the result history, 0 the oldest</td></tr>
<tr><td><tt>rand</tt>, <tt>srand n</tt></td><td>a random integer from 0 to 32767; sets its
seed</td></tr>
<tr><td><tt>prec n</tt></td><td>sets the <a href="help:4012">precision</a> (1 to 17)</td></tr>
<tr><td><tt>pi e Ans ans</tt></td><td>the constants and the last answer</td></tr>
</table>
<p>A function's argument outside its domain stops the evaluation with a message such as
"Domain error (asin)".</p>

<h3>Editing and recalling</h3>
<p>Up and Down step through the inputs evaluated before; with "Persistent input history" on,
they are kept between runs. Delete removes a recalled entry that is wholly selected. Tab and
Shift+Tab move by words.</p>
)page")},

    {SymbolsPanel, QT_TRANSLATE_NOOP("Help", "Variables and functions"),
     QT_TRANSLATE_NOOP("Help", R"page(
<p>Your own variables and functions are kept with your settings and are back at the next start.
You can have up to 64 of each. The popup menu's <b>Variables...</b> and <b>Functions...</b> open
the <a href="help:3101">variables</a> and <a href="help:3102">functions</a> editors; its
<b>Variables</b> and <b>Functions</b> submenus type a name into the input line (a function name
is followed by a space, and while a result is shown it goes in front of <tt>Ans</tt>).</p>
<ul>
<li>A name has 1 to 39 letters (a to z, A to Z, å ä ö ü Å Ä Ö Ü), digits and underscores, and
does not begin with a digit.</li>
<li>A variable's definition is an expression that is evaluated once, when you define it; the
variable keeps that value.</li>
<li>A function is declared with its parameters, <tt>f(x;y)</tt>, and its definition is an
expression in them, <tt>x*y+x</tt>, evaluated at each call: <tt>f(2;3)</tt>. It takes as many
arguments as its definition uses: a function declared <tt>g(x;y)</tt> whose definition only uses
<tt>x</tt> takes one.</li>
<li>The definition is kept with its parameters numbered in order, <tt>#</tt>, <tt>#1</tt>,
<tt>#2</tt> and so on; that is how it appears in the editor's list and in exported files.</li>
<li>Your symbol replaces a built-in function or constant of the same name, <tt>pi</tt>
included.</li>
<li>A variable assigned in the input line (<tt>x = 5</tt>) lasts for the run only and is not one of
your variables.</li>
</ul>
<p>Symbols can also be <a href="help:4020">exported to and imported from</a> text files.</p>
)page")},

    {VariablesEditorPanel, QT_TRANSLATE_NOOP("Help", "User-defined variables"),
     QT_TRANSLATE_NOOP("Help", R"page(
<p>Type a name into <b>Declaration</b> and an expression into <b>Definition</b>, then press
<b>Update</b>: the expression is evaluated and the variable takes its value. The dialog
closes.</p>
<ul>
<li>Choosing or typing the name of one of your variables shows its value, in the current display
mode; <b>Delete</b> then removes the variable and closes the dialog.</li>
<li>Update and Delete stay greyed out until there is something to do.</li>
<li>A declaration that is not a valid name is refused with a message, and so is a definition
that cannot be evaluated and a new name when 64 variables exist; the dialog stays open with
your text.</li>
<li><b>Cancel</b> or Esc closes the dialog. Every Update and Delete takes effect at once and is
kept.</li>
</ul>
<p>Tab moves between Declaration, Definition and Cancel; Alt with the underlined letter reaches
the others: Alt+U Update, Alt+D Delete, Alt+H Help. Enter presses Cancel, the default button: the
dialog closes and what you typed is not kept; press Update to keep it. In an open list, Enter
chooses the highlighted item instead. A pasted text ends at its first line break. See also
<a href="help:3001">Variables and functions</a>.</p>
)page")},

    {FunctionsEditorPanel, QT_TRANSLATE_NOOP("Help", "User-defined functions"),
     QT_TRANSLATE_NOOP("Help", R"page(
<p>Type a declaration such as <tt>f(x;y)</tt> into <b>Declaration</b> and an expression in the
parameters, such as <tt>x*y+x</tt>, into <b>Definition</b>, then press <b>Update</b>. The dialog
closes.</p>
<ul>
<li>Typing the declaration of one of your functions, with as many parameters as it takes, shows
its definition written in the parameter names you typed: with <tt>f(x;y)</tt> defined as
<tt>x*y</tt>, typing <tt>f(a;b)</tt> shows <tt>a*b</tt>.</li>
<li>The Definition list shows the stored definitions with numbered parameters (<tt>#</tt>,
<tt>#1</tt>, ...). Choosing one takes it over in the parameter names of your declaration;
<tt>?</tt> stands for a parameter your declaration does not have.</li>
<li><b>Delete</b> removes the function named in Declaration and closes the dialog.</li>
<li>A declaration without parameters (<tt>f</tt>, <tt>f()</tt>, <tt>f(x;)</tt>) is refused with a
message, and so is a new name when 64 functions exist; the dialog stays open.</li>
<li><b>Cancel</b> or Esc closes the dialog without a change.</li>
</ul>
<p>Tab moves between Declaration, Definition and Cancel; Alt with the underlined letter reaches
the others: Alt+U Update, Alt+D Delete, Alt+H Help. Enter presses Cancel, the default button: the
dialog closes and what you typed is not kept; press Update to keep it. In an open list, Enter
chooses the highlighted item instead. A pasted text ends at its first line break. See also
<a href="help:3001">Variables and functions</a>.</p>
)page")},

    {DisplayModesPanel, QT_TRANSLATE_NOOP("Help", "Display modes"),
     QT_TRANSLATE_NOOP("Help", R"page(
<p>The display mode says how a result is written. Choose it from the popup menu over the result
line or over the keypad; the answer shown is redrawn at once. Examples with precision 12:</p>
<table border="1" cellpadding="3" cellspacing="0">
<tr><td><b>Normal</b></td><td>as many significant digits as the precision, exponent form for
very large and very small values: <tt>0.333333333333</tt>, <tt>1E+12</tt>,
<tt>1E-05</tt></td></tr>
<tr><td><b>Scientific</b></td><td>one digit before the point and an exponent:
<tt>1.23456780000E+04</tt></td></tr>
<tr><td><b>Engineering</b></td><td>an exponent that is a multiple of 3:
<tt>12.345678E+003</tt></td></tr>
<tr><td><b>Fixed point</b></td><td>precision minus one decimals: <tt>0.33333333333</tt>; from
1E16 on "Too big for notation"</td></tr>
<tr><td><b>Sexagesimal</b></td><td>degrees (or hours), minutes and seconds: 1.5 is
<tt>1:30:00</tt>, 2.345 is <tt>2:20:42</tt></td></tr>
<tr><td><b>Base</b></td><td>the integer part in the chosen <a href="help:4014">base</a>; a
negative value as its 32-bit two's complement; beyond 4294967295 "Too big for
notation"</td></tr>
</table>
<p>The decimal point is written with the decimal sign of the chosen
<a href="help:4100">standard</a>. See also <a href="help:4012">Precision</a>.</p>
)page")},

    {PrecisionPanel, QT_TRANSLATE_NOOP("Help", "Precision"), QT_TRANSLATE_NOOP("Help", R"page(
<p>The <b>Precision</b> submenu sets the number of significant digits of a result, from 1 to 15;
the function <tt>prec n</tt> sets it from 1 to 17. The current precision carries the check
mark. It applies to the <a href="help:4011">display modes</a> as follows:</p>
<ul>
<li>Normal: that many significant digits, trailing zeros dropped.</li>
<li>Scientific: that many digits in all, trailing zeros kept.</li>
<li>Engineering: that many digits, but at least 3.</li>
<li>Fixed point: one decimal fewer than the precision.</li>
<li>Sexagesimal and Base do not use it.</li>
</ul>
<p>The precision also decides how values are written when symbols are
<a href="help:4020">exported</a>. It is kept with <a href="help:4019">Save settings</a>.</p>
)page")},

    {AngleUnitsPanel, QT_TRANSLATE_NOOP("Help", "Angle units"), QT_TRANSLATE_NOOP("Help", R"page(
<p>Choose <b>Radians (rad)</b>, <b>Degrees (deg)</b> or <b>Grads (gon)</b> from the popup menu
over the input line or over the keypad. The unit applies to the trigonometric functions and
their inverses, and in this calculator to the hyperbolic functions and their inverses as
well. A full turn is 2·pi, 360 or 400.</p>
<ul>
<li>Angles at the exact multiples of a quarter turn give exact results: in degrees
<tt>sin 180</tt> and <tt>cos 90</tt> are 0, and <tt>tan 90</tt> is a domain error instead of a
huge number.</li>
<li>Angles of a full turn or more are reduced first: <tt>sin 390</tt> is 0.5 in degrees.</li>
</ul>
<p>The unit is kept with <a href="help:4019">Save settings</a>.</p>
)page")},

    {BasesPanel, QT_TRANSLATE_NOOP("Help", "Number bases"), QT_TRANSLATE_NOOP("Help", R"page(
<p><b>Binary</b>, <b>Octal</b>, <b>Decimal</b> and <b>Hexadecimal</b> in the popup menu choose the
base in which numbers without a prefix are read, and switch the display to the
<a href="help:4011">Base</a> mode in that base. The key of the chosen base (bin, oct, dec or
hex in the extended pane) is marked.</p>
<ul>
<li>A prefix reads a single number in another base: <tt>0b</tt> binary, <tt>0o</tt> octal,
<tt>0d</tt> decimal, <tt>0h</tt> or <tt>0x</tt> hexadecimal. In hexadecimal, <tt>0b</tt> and
<tt>0d</tt> are still prefixes.</li>
<li>The Base display shows the integer part only; a negative value appears as its 32-bit two's
complement (-1 is <tt>FFFFFFFF</tt>).</li>
<li>The keys <b>bin</b>, <b>oct</b>, <b>dec</b> and <b>hex</b> show the value once in their base
and leave the mode as it was.</li>
<li>Definitions of your functions are always read in decimal.</li>
<li>The operators <tt>%</tt>, <tt>&amp;</tt>, <tt>@</tt>, <tt>|</tt> and <tt>~</tt> work on the
integer parts (see <a href="help:2001">The input line</a>).</li>
</ul>
)page")},

    {SaveSettingsPanel, QT_TRANSLATE_NOOP("Help", "Save settings"),
     QT_TRANSLATE_NOOP("Help", R"page(
<p><b>Save settings</b> keeps the calculator mode (display mode, base, angle unit and
precision) and the layout (extended pane open or closed, keypad folded or not, and the window
position) for the next start. The mode is kept only by this command.</p>
<p>The layout is also kept when the calculator closes, unless the <a href="help:4100">Initial
window</a> option is "At saved position"; with "At mouse pointer" the window position is not
kept at all.</p>

<h3>Where settings live</h3>
<p>Settings, options, your symbols and the last answer are kept in the profile
<tt>tallypad.ini</tt> in the home directory: the directory named by the environment variable
<tt>TALLYPAD_HOME</tt> if it exists, otherwise <tt>.tallypad</tt> in your home directory if it
exists, otherwise your home directory if the profile is already there, otherwise
<tt>tallypad</tt> in your configuration directory (<tt>$XDG_CONFIG_HOME</tt>, by default
<tt>~/.config</tt>). The input history file <tt>tallypad.his</tt> lies beside the profile.</p>
<p>The calculator also takes these command-line switches:</p>
<table border="1" cellpadding="3" cellspacing="0">
<tr><td><tt>/ini NAME</tt></td><td>another profile file name in the home directory</td></tr>
<tr><td><tt>/import FILE</tt></td><td><a href="help:4020">imports a symbol file</a> at start</td></tr>
<tr><td><tt>/nosplash</tt></td><td>starts without the <a href="help:6001">product
information</a> window</td></tr>
<tr><td><tt>/noicon</tt></td><td>keeps the default window icon</td></tr>
<tr><td><tt>/noanim</tt></td><td>switches the button animation off while no options are
stored</td></tr>
</table>
)page")},

    {SymbolFilesPanel, QT_TRANSLATE_NOOP("Help", "Importing and exporting symbols"),
     QT_TRANSLATE_NOOP("Help", R"page(
<p><b>Export symbols...</b> writes all your <a href="help:3001">variables and functions</a> to a
text file, one per line; <b>Import symbols...</b> reads such a file and defines its symbols.
Both ask for the file name; the first time they propose <tt>symbols.txt</tt>, afterwards the
file chosen last.</p>

<h3>The file</h3>
<p>First the variables, then the functions:</p>
<pre>r= 2
f(x;y)= #*#1+#</pre>
<ul>
<li>A variable is written with its value in the current display mode, precision and number
standard, so it keeps only as many digits as the precision shows. A mode whose text would not
read back as the same number, such as Base, writes the value in Normal instead.</li>
<li>A function is written with its declared parameters and its definition with numbered
parameters. On import the definition may use either the numbers or the parameter names:
<tt>f(x;y)= x*y+x</tt> reads the same.</li>
<li>The <tt>=</tt> and the blanks are optional: <tt>r = 2*pi</tt>, <tt>r=2*pi</tt> and
<tt>r 2*pi</tt> are alike. A variable's definition is evaluated when its line is read, so it may
use the lines before it.</li>
<li>Lines that do not begin with a name, for example empty lines or lines that begin with
<tt>#</tt>, <tt>;</tt> or a digit, are skipped and can serve as comments.</li>
<li>A function line without its <tt>)</tt> ends the import as the end of the file would.</li>
</ul>
<p>An import that fails at a line shows a message; the lines before it stay defined for the
run, but nothing is kept for the next start. A file without any symbol line also fails. The
file can be given at start with the switch <tt>/import</tt>.</p>
)page")},

    {ViewPanel, QT_TRANSLATE_NOOP("Help", "Zoom and contrast"), QT_TRANSLATE_NOOP("Help", R"page(
<p><b>Zoom in</b> (Ctrl++ or Ctrl+=) and <b>Zoom out</b> (Ctrl+-) make the calculator window
and its dialogs larger or smaller in steps: 100, 125, 150, 200, 250 and 300 percent. Keys,
their captions and icons, the display and the dialogs all grow together, drawn sharp at every
size. <b>Actual size</b> (Ctrl+0) goes back to 100 percent. The window stays on its screen.</p>
<p><b>High contrast</b> draws every key caption and icon and the error text at least 4.5 times
lighter or darker than what lies behind it, keeping each key's colour. The error text is made
readable on a dark desktop theme in either setting.</p>
<p>The zoom and the contrast are kept for the next start as soon as they change.</p>
)page")},

    {OptionsPanel, QT_TRANSLATE_NOOP("Help", "Options"), QT_TRANSLATE_NOOP("Help", R"page(
<p>The Options dialog sets how the calculator writes numbers and behaves. <b>OK</b> keeps the
options, <b>Cancel</b> or Esc leaves them as they were. Tab moves to each group of round buttons
at its chosen button, to each check box and to the buttons; the arrow keys change the choice
within a group of round buttons, and Space checks or clears a box. Enter presses OK.</p>

<h3>Standard</h3>
<table border="1" cellpadding="3" cellspacing="0">
<tr><td><b>PM</b></td><td>the national decimal sign, × and ÷</td></tr>
<tr><td><b>ISO 31-0</b></td><td>a decimal comma or point (the national one, a comma when it is
neither), · after a comma or × after a point, and /</td></tr>
<tr><td><b>ASCII</b></td><td>the national decimal sign, * and /</td></tr>
</table>
<p>The national decimal sign is the one of your numeric locale. The standard gives the keypad its
decimal, multiplication and division keys, the signs typed for <tt>*</tt> and <tt>/</tt>, and the
decimal sign of results. Input in any of the standards is understood, whichever is chosen;
definitions of your symbols are kept in one form and shown in the current standard.</p>

<h3>Initial window</h3>
<ul>
<li><b>At mouse pointer</b>: the window opens at the mouse pointer; its position is not kept.</li>
<li><b>At last position</b>: it opens where it was when the calculator last closed.</li>
<li><b>At saved position</b>: it opens where it was at the last
<a href="help:4019">Save settings</a>.</li>
</ul>

<h3>Power options</h3>
<ul>
<li><b>Dynamic EXE button</b>: EXE while a result is shown evaluates the last input again; after
<tt>Ans*2</tt> each EXE doubles the answer. Off, EXE then does nothing.</li>
<li><b>Copy result to clipboard</b>: each result shown is also put on the clipboard, as
shown.</li>
<li><b>Force ISO compliance</b>: only ISO signs are accepted: × or · to multiply and / to
divide (<tt>*</tt>, <tt>**</tt> and ÷ are refused), a number must not begin with its decimal
sign, and <tt>% &amp; @ | ~</tt> and the base prefixes work only in a base other than decimal or
in the Base display. It selects "ISO 31-0" and greys out the other standards.</li>
</ul>

<h3>Input options</h3>
<ul>
<li><b>Num lock sensitivity</b>: the number pad's digits and decimal key press the keypad only
while Num Lock is on; otherwise they move the caret and step through the history. The pad's
operators and Enter always act.</li>
<li><b>Button animation</b>: a key typed on the keyboard shows its keypad button pressed while
the key is held, and acts when it is released.</li>
<li><b>Persistent input history</b>: the input history is kept in <tt>tallypad.his</tt> between
runs. Switching it off deletes the file.</li>
</ul>
)page")},

    {PlotPanel, QT_TRANSLATE_NOOP("Help", "Plot"), QT_TRANSLATE_NOOP("Help", R"page(
<p><b>Plot...</b> in the <b>TallyPad</b> menu (Ctrl+G) opens the plot window beside the
calculator. It draws up to four expressions in <tt>x</tt>, each in its colour (blue, red,
green, purple), over the interval from <b>From</b> to <b>To</b> (at first -10 to 10). Type an
expression as in the input line, such as <tt>x*sin(1/x)</tt> or <tt>tan x</tt>; the name of a
function of one argument alone, such as <tt>f</tt> or <tt>sqrt</tt>, plots <tt>f(x)</tt>. The
ends of the interval are expressions too (<tt>-2*pi</tt>).</p>
<p>A plot is worked out apart from the calculator: it adds nothing to the result history,
leaves <tt>Ans</tt> and your variables alone, and <tt>x</tt> is never a variable. It uses the
current <a href="help:4013">angle unit</a>, and its labels the current
<a href="help:4011">display mode</a> and decimal separator.</p>

<h3>Where a function is undefined</h3>
<p>Where an expression cannot be evaluated, the plot shades that stretch of the x-axis in the
curve's colour and names the reason, as the result line would: <tt>sqrt(x)</tt> is shaded
from -10 to 0 with "Domain error (sqrt)", <tt>1/x</tt> at 0 with "Divide by Zero". Rest the
pointer on a shaded stretch to read its reason; the list under the plot names every one. A
curve is never joined across a pole, a step or a failure: <tt>tan x</tt> shows no vertical
line at its poles, <tt>int(x)</tt> steps.</p>

<h3>Moving around</h3>
<table border="1" cellpadding="3" cellspacing="0">
<tr><td>Left, Right, Up, Down</td><td>pan by a tenth of the view</td></tr>
<tr><td>+ and -</td><td>zoom in and out about the centre</td></tr>
<tr><td>0</td><td>back to the interval of From and To, with a height chosen to fit the
curves</td></tr>
<tr><td>mouse wheel</td><td>zoom about the pointer</td></tr>
<tr><td>drag</td><td>pan</td></tr>
</table>
<p>The line under the plot reads x and each f(x) at the crosshair, as the result line shows
them: the crosshair follows the pointer, and after a key it stands at the centre. Alt+L shows
the plot, Alt+V the <b>Values</b> table, which lists x and f(x), or the reason it fails, at
every tick of the x-axis, for reading with a screen reader.</p>
<p><b>Export PNG...</b> and <b>Export SVG...</b> save the plot as a picture at its size on the
screen. The window's size and its expressions are kept for the next time.</p>
)page")},

    {ProductInfoPanel, QT_TRANSLATE_NOOP("Help", "Product information"),
     QT_TRANSLATE_NOOP("Help", R"page(
<p>The product information box shows the program's name, its version and its stage. The same
box, without its OK button, shows the progress of the start; the switch <tt>/nosplash</tt>
starts without it. OK, Enter or Esc closes the box.</p>
<p>See the <a href="help:1001">Introduction</a> for how to use the calculator.</p>
)page")},
};

// A panel finds one page.
static_assert(keysDistinct(pages, &HelpPage::panel));

}  // namespace

// The span refers to the table itself, which exists for the whole run, so callers may keep it and
// pointers to its rows. Rows come in the order they are written above, which is not strictly that
// of a page's place in the program, so a caller that lists the pages gets this order unless it
// sorts them. The panel constant in a row and the number in a help link are not tied together by
// the compiler: when a panel's number changes, the links in the bodies that name it have to be
// changed by hand.
std::span<const HelpPage> helpPages() {
    // The array converts to a span that carries its own length, so a new row is included without a
    // count to update. The bodies are raw strings with the delimiter "page" because some contain a
    // closing parenthesis followed by a quotation mark, as in the message "Domain error (asin)"; a
    // raw string without a delimiter would end there. Quotation marks and backslashes therefore
    // stand in a body as they are, but HTML rules still apply: an ampersand is written &amp; and a
    // less-than sign &lt;.
    return pages;
}

// Returns a pointer into the table, valid for the whole run and not to be freed, or nullptr when
// the panel has no page. Callers have to test for nullptr, since an id can come from elsewhere
// than this table. The compile-time check on the panel ids means that at most one row can match,
// so the order of the rows doesn't affect the answer.
const HelpPage* findHelpPage(int panel) {
    // A scan from the first row, so the table needs no sorting by id and a page may be added at
    // whatever place suits the list.
    auto found = std::find_if(std::begin(pages), std::end(pages),
                              [panel](const HelpPage& page) { return page.panel == panel; });
    // The end of the array points behind the last row and must not be read, so it is turned into
    // nullptr. Otherwise the iterator of a built-in array is already a plain pointer to the row
    // and can be returned directly.
    return found == std::end(pages) ? nullptr : found;
}
