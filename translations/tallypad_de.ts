<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Dialogs</name>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO 31-0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At mouse pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At last position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At saved position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic EXE button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy result to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force ISO compliance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num lock sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persistent input history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scientific Calculator for Linux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the TallyPad developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt (C) The Qt Company Ltd.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;eclaration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De&amp;finition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User-defined variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User-defined functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Introduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
&lt;p&gt;TallyPad is a scientific calculator. Its window has a display of one line at the top and a
keypad below it. You type or click an expression into the &lt;b&gt;input line&lt;/b&gt; and press
&lt;b&gt;EXE&lt;/b&gt; or Enter; the value then takes the input line&apos;s place in the &lt;b&gt;result line&lt;/b&gt;.
Typing a letter or a digit starts a new expression, while an operator such as
&lt;tt&gt;+&lt;/tt&gt; continues the calculation from the answer: the input line then reads
&lt;tt&gt;Ans+&lt;/tt&gt;. See &lt;a href=&quot;help:2001&quot;&gt;The input line&lt;/a&gt; for what you can type.&lt;/p&gt;

&lt;h3&gt;The window&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;F11&lt;/b&gt;, or a double click on a free spot of the window, opens and closes the extended
pane at the left: base keys, hexadecimal digits, word and line movement and more
functions. The window grows to the left; its right edge stays where it is.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;F12&lt;/b&gt; folds the keypad away, leaving only the display line, and brings it back.&lt;/li&gt;
&lt;li&gt;Drag the window by any free spot of its surface.&lt;/li&gt;
&lt;li&gt;The right mouse button, the context-menu key or Shift+F10 opens the popup menu; walk it
with the arrow keys, choose with Enter, close it with Esc. Over the input line
it offers the &lt;a href=&quot;help:4014&quot;&gt;bases&lt;/a&gt;, the &lt;a href=&quot;help:4013&quot;&gt;angle units&lt;/a&gt;, your
&lt;a href=&quot;help:3001&quot;&gt;variables and functions&lt;/a&gt; and the clipboard; over the result line the
&lt;a href=&quot;help:4011&quot;&gt;display modes&lt;/a&gt;, the &lt;a href=&quot;help:4012&quot;&gt;precision&lt;/a&gt;, your symbols
and the clipboard; anywhere else the modes, bases, angle units, precision and the two
symbol editors.&lt;/li&gt;
&lt;li&gt;The &lt;b&gt;TallyPad&lt;/b&gt; menu of the menu bar (Alt+T) holds
&lt;a href=&quot;help:4019&quot;&gt;Save settings&lt;/a&gt;, &lt;a href=&quot;help:4020&quot;&gt;Import symbols and Export
symbols&lt;/a&gt;, &lt;a href=&quot;help:4100&quot;&gt;Options&lt;/a&gt;, this introduction, the
&lt;a href=&quot;help:contents&quot;&gt;help contents&lt;/a&gt; and &lt;a href=&quot;help:6001&quot;&gt;Product
information&lt;/a&gt;.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;F1&lt;/b&gt; shows help for what has the focus, or for the highlighted menu item.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Keys&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;Enter, number-pad Enter&lt;/td&gt;&lt;td&gt;EXE: evaluate the input line&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Esc&lt;/td&gt;&lt;td&gt;AC: clear the input line (also clears an error)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+C&lt;/td&gt;&lt;td&gt;copies the result as the result line shows it, or the selected part of
the input line&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+X, Ctrl+V&lt;/td&gt;&lt;td&gt;cut the selection, paste; a pasted line break becomes the
statement separator &lt;tt&gt;;&lt;/tt&gt;, a pasted tab a blank&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+Q&lt;/td&gt;&lt;td&gt;closes the calculator, as its Close command does&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Backspace&lt;/td&gt;&lt;td&gt;deletes the character before the caret; while a result or an error is
shown, brings the last expression back for editing, with the caret at the error&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Delete&lt;/td&gt;&lt;td&gt;DEL: deletes the character at the caret, or the recalled history entry
when it is wholly selected; while a result is shown, deletes that result from the result
history. Shift+Delete cuts.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Up, Down&lt;/td&gt;&lt;td&gt;step through the input history (older, newer); while a result is shown,
through the result history&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Left, Right&lt;/td&gt;&lt;td&gt;move the caret; while a result is shown, bring the last expression back
with the caret at its end (Left) or its start (Right)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Tab, Shift+Tab&lt;/td&gt;&lt;td&gt;move the caret one word right or left&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;the key left of 1&lt;/td&gt;&lt;td&gt;types the power operator &lt;tt&gt;^&lt;/tt&gt; (the x^y key)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;number pad&lt;/td&gt;&lt;td&gt;presses the matching keypad buttons; see
&lt;a href=&quot;help:4100&quot;&gt;Num lock sensitivity&lt;/a&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;*&lt;/tt&gt; and &lt;tt&gt;/&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;type the multiplication and division signs of the
chosen &lt;a href=&quot;help:4100&quot;&gt;standard&lt;/a&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;

&lt;h3&gt;The keypad&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;inv&lt;/b&gt; and &lt;b&gt;hyp&lt;/b&gt; change the next function key: inv sin types &lt;tt&gt;asin&lt;/tt&gt;, hyp sin
&lt;tt&gt;sinh&lt;/tt&gt;, both &lt;tt&gt;asinh&lt;/tt&gt;; inv turns x^2, x^3 and x^y into &lt;tt&gt;sqrt&lt;/tt&gt;,
&lt;tt&gt;cbrt&lt;/tt&gt; and &lt;tt&gt;root( ; )&lt;/tt&gt;, ln into &lt;tt&gt;exp&lt;/tt&gt;, lg into &lt;tt&gt;pow10&lt;/tt&gt; and lb
into &lt;tt&gt;pow2&lt;/tt&gt;. They stay on through EXE and go off after the next key.&lt;/li&gt;
&lt;li&gt;While a result is shown, a function key puts its name in front of the answer:
&lt;tt&gt;sqrt Ans&lt;/tt&gt;.&lt;/li&gt;
&lt;li&gt;The arrow buttons do what the arrow keys do; DEL and AC do what Delete and Esc do.&lt;/li&gt;
&lt;li&gt;In the pane, &lt;b&gt;bin&lt;/b&gt;, &lt;b&gt;oct&lt;/b&gt;, &lt;b&gt;dec&lt;/b&gt; and &lt;b&gt;hex&lt;/b&gt; show the value once in that base
without changing the display mode; &lt;b&gt;b o d h&lt;/b&gt; type the base prefixes &lt;tt&gt;0b 0o 0d 0h&lt;/tt&gt;;
&lt;b&gt;A&lt;/b&gt; to &lt;b&gt;F&lt;/b&gt; are hexadecimal digits; &lt;b&gt;[ ]&lt;/b&gt; types a space.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Results and errors&lt;/h3&gt;
&lt;p&gt;Every value becomes the answer &lt;tt&gt;Ans&lt;/tt&gt; (also &lt;tt&gt;ans&lt;/tt&gt;) and is added to the result
history, which &lt;tt&gt;hist(n)&lt;/tt&gt; reads: &lt;tt&gt;hist 0&lt;/tt&gt; is the oldest result. Stepping past the
oldest or newest result shows &amp;lt;No More Results&amp;gt;; one more step starts again at the
other end.&lt;/p&gt;
&lt;p&gt;An error shows in red in the result line. Until you press AC (or Esc) or Backspace, other
keys and menu commands are ignored. Backspace brings the expression back with the caret where
the error was found.&lt;/p&gt;
&lt;p&gt;The mode, layout and window position are kept by &lt;a href=&quot;help:4019&quot;&gt;Save settings&lt;/a&gt;; the
options when the Options dialog ends with OK; your symbols whenever they change.&lt;/p&gt;

&lt;h3&gt;The terminal calculator&lt;/h3&gt;
&lt;p&gt;&lt;tt&gt;tallypad-cli&lt;/tt&gt; is the same calculator for a terminal. It evaluates each expression
given on its command line, or each line of its standard input, as EXE does, and prints each
value on a line of its own. Options come before the expressions (&lt;tt&gt;--&lt;/tt&gt; ends them):&lt;/p&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--angle rad|deg|grad&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;angle unit (radians at first)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--mode normal|scientific|engineering|fixed|sexagesimal|base&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;display
mode&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--base 2|8|10|16&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;parse and display base, with the Base display&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--precision N&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;precision, 1 to 17 (12 at first)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--results N&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;keeps the newest N results, 0 for all (10000 at first);
&lt;tt&gt;hist 0&lt;/tt&gt; is then the oldest result kept&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--standard pm|iso|ascii&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;number standard&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--decimal C&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;the national decimal sign (the locale&apos;s at first)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--force-iso&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;force ISO compliance&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--positions&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;put the error position and a tab in front of error
lines&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--ini NAME&lt;/tt&gt;, &lt;tt&gt;--no-profile&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;the profile file to read, or none&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--import FILE&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;declares the symbols of a symbol file for this run
only&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--export FILE&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;writes the user symbols to a file after the inputs&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;-h&lt;/tt&gt;, &lt;tt&gt;--help&lt;/tt&gt;, &lt;tt&gt;-V&lt;/tt&gt;, &lt;tt&gt;--version&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;the option list,
the version&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;The exit status is 0 when every input succeeded, 1 when any failed, 2 for a wrong
option.&lt;/p&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The input line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
&lt;p&gt;The input line takes one or more statements separated by &lt;tt&gt;;&lt;/tt&gt;. Each is evaluated in
turn and each value is shown and recorded; the last stays on display. &lt;tt&gt;x = 5&lt;/tt&gt; assigns a
value to a variable for the rest of the run (to keep a variable, define it with
&lt;a href=&quot;help:3101&quot;&gt;Variables...&lt;/a&gt;).&lt;/p&gt;

&lt;h3&gt;Numbers&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Both &lt;tt&gt;,&lt;/tt&gt; and &lt;tt&gt;.&lt;/tt&gt; are decimal separators: &lt;tt&gt;2,5&lt;/tt&gt; and &lt;tt&gt;2.5&lt;/tt&gt; are the
same number. Arguments are therefore separated by &lt;tt&gt;;&lt;/tt&gt;: &lt;tt&gt;pow(2;10)&lt;/tt&gt;.&lt;/li&gt;
&lt;li&gt;Blanks may group the digits: &lt;tt&gt;1 000 000&lt;/tt&gt;.&lt;/li&gt;
&lt;li&gt;&lt;tt&gt;e&lt;/tt&gt; starts an exponent: &lt;tt&gt;1.5e-3&lt;/tt&gt;; the EXP key types it.&lt;/li&gt;
&lt;li&gt;Colons give degrees (or hours), minutes and seconds: &lt;tt&gt;1:30&lt;/tt&gt; is 1.5.&lt;/li&gt;
&lt;li&gt;Prefixes choose a base: &lt;tt&gt;0b101&lt;/tt&gt;, &lt;tt&gt;0o17&lt;/tt&gt;, &lt;tt&gt;0d99&lt;/tt&gt;, &lt;tt&gt;0hFF&lt;/tt&gt; or
&lt;tt&gt;0xFF&lt;/tt&gt;. Numbers without a prefix are read in the &lt;a href=&quot;help:4014&quot;&gt;base&lt;/a&gt; chosen
from the popup menu.&lt;/li&gt;
&lt;li&gt;A number carries about 15 significant digits; a digit beyond what a number can hold is
refused with &quot;Insignificant digit(s)&quot;.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Operators&lt;/h3&gt;
&lt;p&gt;From the tightest binding to the loosest:&lt;/p&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;²&lt;/tt&gt; &lt;tt&gt;³&lt;/tt&gt; &lt;tt&gt;!&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;square, cube, factorial, after the value:
&lt;tt&gt;3!&lt;/tt&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;^&lt;/tt&gt; (also &lt;tt&gt;**&lt;/tt&gt;)&lt;/td&gt;&lt;td&gt;power, grouped from the left: &lt;tt&gt;2^3^2&lt;/tt&gt; is 64;
it binds tighter than a sign, so &lt;tt&gt;-2^2&lt;/tt&gt; is -4, and a negative exponent needs
parentheses: &lt;tt&gt;2^(-1)&lt;/tt&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;-&lt;/tt&gt; &lt;tt&gt;+&lt;/tt&gt; &lt;tt&gt;~&lt;/tt&gt;, a function name&lt;/td&gt;&lt;td&gt;sign, bitwise not, and a function
of one argument without parentheses: &lt;tt&gt;sin 30 + 1&lt;/tt&gt; is sin(30)+1&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;*&lt;/tt&gt; &lt;tt&gt;×&lt;/tt&gt; &lt;tt&gt;·&lt;/tt&gt; &lt;tt&gt;/&lt;/tt&gt; &lt;tt&gt;÷&lt;/tt&gt; &lt;tt&gt;%&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;multiply, divide,
remainder (with the sign of the left operand); &lt;tt&gt;2(3)&lt;/tt&gt; multiplies too&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;+&lt;/tt&gt; &lt;tt&gt;-&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;add, subtract; a sum that loses the smaller operand
completely is refused with &quot;Insignificant operation&quot;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;&amp;amp;&lt;/tt&gt;, &lt;tt&gt;@&lt;/tt&gt;, &lt;tt&gt;|&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;bitwise and, exclusive or, or of the integer
parts&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Which signs are accepted depends on the &lt;a href=&quot;help:4100&quot;&gt;options&lt;/a&gt;: with &quot;Force ISO
compliance&quot; &lt;tt&gt;*&lt;/tt&gt;, &lt;tt&gt;**&lt;/tt&gt; and &lt;tt&gt;÷&lt;/tt&gt; are refused, and &lt;tt&gt;% &amp;amp; @ | ~&lt;/tt&gt; and the
prefixes only work in a base other than decimal or in the Base display.&lt;/p&gt;

&lt;h3&gt;Functions and constants&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;sin cos tan asin acos atan atan2(y;x)&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;in the chosen
&lt;a href=&quot;help:4013&quot;&gt;angle unit&lt;/a&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;sinh cosh tanh asinh acosh atanh&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;hyperbolic functions, also in the angle
unit&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;ln exp lg log pow10 lb log2 pow2&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;logarithms and powers of e, 10 and
2&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;sq sqrt cb cbrt pow(x;y) root(x;n) hypot(x;y)&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;powers and roots&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;abs int frac mod(x;y)&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;absolute value, integer part, fraction,
remainder&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;hist n&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;the n-th result of the result history, 0 the oldest&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;rand&lt;/tt&gt;, &lt;tt&gt;srand n&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;a random integer from 0 to 32767; sets its
seed&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;prec n&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;sets the &lt;a href=&quot;help:4012&quot;&gt;precision&lt;/a&gt; (1 to 17)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;pi e Ans ans&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;the constants and the last answer&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;A function&apos;s argument outside its domain stops the evaluation with a message such as
&quot;Domain error (asin)&quot;.&lt;/p&gt;

&lt;h3&gt;Editing and recalling&lt;/h3&gt;
&lt;p&gt;Up and Down step through the inputs evaluated before; with &quot;Persistent input history&quot; on,
they are kept between runs. Delete removes a recalled entry that is wholly selected. Tab and
Shift+Tab move by words.&lt;/p&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variables and functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
&lt;p&gt;Your own variables and functions are kept with your settings and are back at the next start.
You can have up to 64 of each. The popup menu&apos;s &lt;b&gt;Variables...&lt;/b&gt; and &lt;b&gt;Functions...&lt;/b&gt; open
the &lt;a href=&quot;help:3101&quot;&gt;variables&lt;/a&gt; and &lt;a href=&quot;help:3102&quot;&gt;functions&lt;/a&gt; editors; its
&lt;b&gt;Variables&lt;/b&gt; and &lt;b&gt;Functions&lt;/b&gt; submenus type a name into the input line (a function name
is followed by a space, and while a result is shown it goes in front of &lt;tt&gt;Ans&lt;/tt&gt;).&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;A name has 1 to 39 letters (a to z, A to Z, å ä ö ü Å Ä Ö Ü), digits and underscores, and
does not begin with a digit.&lt;/li&gt;
&lt;li&gt;A variable&apos;s definition is an expression that is evaluated once, when you define it; the
variable keeps that value.&lt;/li&gt;
&lt;li&gt;A function is declared with its parameters, &lt;tt&gt;f(x;y)&lt;/tt&gt;, and its definition is an
expression in them, &lt;tt&gt;x*y+x&lt;/tt&gt;, evaluated at each call: &lt;tt&gt;f(2;3)&lt;/tt&gt;. It takes as many
arguments as its definition uses: a function declared &lt;tt&gt;g(x;y)&lt;/tt&gt; whose definition only uses
&lt;tt&gt;x&lt;/tt&gt; takes one.&lt;/li&gt;
&lt;li&gt;The definition is kept with its parameters numbered in order, &lt;tt&gt;#&lt;/tt&gt;, &lt;tt&gt;#1&lt;/tt&gt;,
&lt;tt&gt;#2&lt;/tt&gt; and so on; that is how it appears in the editor&apos;s list and in exported files.&lt;/li&gt;
&lt;li&gt;Your symbol replaces a built-in function or constant of the same name, &lt;tt&gt;pi&lt;/tt&gt;
included.&lt;/li&gt;
&lt;li&gt;A variable assigned in the input line (&lt;tt&gt;x = 5&lt;/tt&gt;) lasts for the run only and is not one of
your variables.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Symbols can also be &lt;a href=&quot;help:4020&quot;&gt;exported to and imported from&lt;/a&gt; text files.&lt;/p&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User-defined variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
&lt;p&gt;Type a name into &lt;b&gt;Declaration&lt;/b&gt; and an expression into &lt;b&gt;Definition&lt;/b&gt;, then press
&lt;b&gt;Update&lt;/b&gt;: the expression is evaluated and the variable takes its value. The dialog
closes.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Choosing or typing the name of one of your variables shows its value, in the current display
mode; &lt;b&gt;Delete&lt;/b&gt; then removes the variable and closes the dialog.&lt;/li&gt;
&lt;li&gt;Update and Delete stay greyed out until there is something to do.&lt;/li&gt;
&lt;li&gt;A declaration that is not a valid name is refused with a message, and so is a definition
that cannot be evaluated and a new name when 64 variables exist; the dialog stays open with
your text.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Cancel&lt;/b&gt; or Esc closes the dialog. Every Update and Delete takes effect at once and is
kept.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Tab moves between Declaration, Definition and Cancel; Alt with the underlined letter reaches
the others: Alt+U Update, Alt+D Delete, Alt+H Help. Enter presses Cancel, the default button: the
dialog closes and what you typed is not kept; press Update to keep it. In an open list, Enter
chooses the highlighted item instead. A pasted text ends at its first line break. See also
&lt;a href=&quot;help:3001&quot;&gt;Variables and functions&lt;/a&gt;.&lt;/p&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User-defined functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
&lt;p&gt;Type a declaration such as &lt;tt&gt;f(x;y)&lt;/tt&gt; into &lt;b&gt;Declaration&lt;/b&gt; and an expression in the
parameters, such as &lt;tt&gt;x*y+x&lt;/tt&gt;, into &lt;b&gt;Definition&lt;/b&gt;, then press &lt;b&gt;Update&lt;/b&gt;. The dialog
closes.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Typing the declaration of one of your functions, with as many parameters as it takes, shows
its definition written in the parameter names you typed: with &lt;tt&gt;f(x;y)&lt;/tt&gt; defined as
&lt;tt&gt;x*y&lt;/tt&gt;, typing &lt;tt&gt;f(a;b)&lt;/tt&gt; shows &lt;tt&gt;a*b&lt;/tt&gt;.&lt;/li&gt;
&lt;li&gt;The Definition list shows the stored definitions with numbered parameters (&lt;tt&gt;#&lt;/tt&gt;,
&lt;tt&gt;#1&lt;/tt&gt;, ...). Choosing one takes it over in the parameter names of your declaration;
&lt;tt&gt;?&lt;/tt&gt; stands for a parameter your declaration does not have.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Delete&lt;/b&gt; removes the function named in Declaration and closes the dialog.&lt;/li&gt;
&lt;li&gt;A declaration without parameters (&lt;tt&gt;f&lt;/tt&gt;, &lt;tt&gt;f()&lt;/tt&gt;, &lt;tt&gt;f(x;)&lt;/tt&gt;) is refused with a
message, and so is a new name when 64 functions exist; the dialog stays open.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Cancel&lt;/b&gt; or Esc closes the dialog without a change.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Tab moves between Declaration, Definition and Cancel; Alt with the underlined letter reaches
the others: Alt+U Update, Alt+D Delete, Alt+H Help. Enter presses Cancel, the default button: the
dialog closes and what you typed is not kept; press Update to keep it. In an open list, Enter
chooses the highlighted item instead. A pasted text ends at its first line break. See also
&lt;a href=&quot;help:3001&quot;&gt;Variables and functions&lt;/a&gt;.&lt;/p&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
&lt;p&gt;The display mode says how a result is written. Choose it from the popup menu over the result
line or over the keypad; the answer shown is redrawn at once. Examples with precision 12:&lt;/p&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Normal&lt;/b&gt;&lt;/td&gt;&lt;td&gt;as many significant digits as the precision, exponent form for
very large and very small values: &lt;tt&gt;0.333333333333&lt;/tt&gt;, &lt;tt&gt;1E+12&lt;/tt&gt;,
&lt;tt&gt;1E-05&lt;/tt&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Scientific&lt;/b&gt;&lt;/td&gt;&lt;td&gt;one digit before the point and an exponent:
&lt;tt&gt;1.23456780000E+04&lt;/tt&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Engineering&lt;/b&gt;&lt;/td&gt;&lt;td&gt;an exponent that is a multiple of 3:
&lt;tt&gt;12.345678E+003&lt;/tt&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Fixed point&lt;/b&gt;&lt;/td&gt;&lt;td&gt;precision minus one decimals: &lt;tt&gt;0.33333333333&lt;/tt&gt;; from
1E16 on &quot;Too big for notation&quot;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Sexagesimal&lt;/b&gt;&lt;/td&gt;&lt;td&gt;degrees (or hours), minutes and seconds: 1.5 is
&lt;tt&gt;1:30:00&lt;/tt&gt;, 2.345 is &lt;tt&gt;2:20:42&lt;/tt&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Base&lt;/b&gt;&lt;/td&gt;&lt;td&gt;the integer part in the chosen &lt;a href=&quot;help:4014&quot;&gt;base&lt;/a&gt;; a
negative value as its 32-bit two&apos;s complement; beyond 4294967295 &quot;Too big for
notation&quot;&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;The decimal point is written with the decimal sign of the chosen
&lt;a href=&quot;help:4100&quot;&gt;standard&lt;/a&gt;. See also &lt;a href=&quot;help:4012&quot;&gt;Precision&lt;/a&gt;.&lt;/p&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
&lt;p&gt;The &lt;b&gt;Precision&lt;/b&gt; submenu sets the number of significant digits of a result, from 1 to 15;
the function &lt;tt&gt;prec n&lt;/tt&gt; sets it from 1 to 17. The current precision carries the check
mark. It applies to the &lt;a href=&quot;help:4011&quot;&gt;display modes&lt;/a&gt; as follows:&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Normal: that many significant digits, trailing zeros dropped.&lt;/li&gt;
&lt;li&gt;Scientific: that many digits in all, trailing zeros kept.&lt;/li&gt;
&lt;li&gt;Engineering: that many digits, but at least 3.&lt;/li&gt;
&lt;li&gt;Fixed point: one decimal fewer than the precision.&lt;/li&gt;
&lt;li&gt;Sexagesimal and Base do not use it.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;The precision also decides how values are written when symbols are
&lt;a href=&quot;help:4020&quot;&gt;exported&lt;/a&gt;. It is kept with &lt;a href=&quot;help:4019&quot;&gt;Save settings&lt;/a&gt;.&lt;/p&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
&lt;p&gt;Choose &lt;b&gt;Radians (rad)&lt;/b&gt;, &lt;b&gt;Degrees (deg)&lt;/b&gt; or &lt;b&gt;Grads (gon)&lt;/b&gt; from the popup menu
over the input line or over the keypad. The unit applies to the trigonometric functions and
their inverses, and in this calculator to the hyperbolic functions and their inverses as
well. A full turn is 2·pi, 360 or 400.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Angles at the exact multiples of a quarter turn give exact results: in degrees
&lt;tt&gt;sin 180&lt;/tt&gt; and &lt;tt&gt;cos 90&lt;/tt&gt; are 0, and &lt;tt&gt;tan 90&lt;/tt&gt; is a domain error instead of a
huge number.&lt;/li&gt;
&lt;li&gt;Angles of a full turn or more are reduced first: &lt;tt&gt;sin 390&lt;/tt&gt; is 0.5 in degrees.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;The unit is kept with &lt;a href=&quot;help:4019&quot;&gt;Save settings&lt;/a&gt;.&lt;/p&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number bases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
&lt;p&gt;&lt;b&gt;Binary&lt;/b&gt;, &lt;b&gt;Octal&lt;/b&gt;, &lt;b&gt;Decimal&lt;/b&gt; and &lt;b&gt;Hexadecimal&lt;/b&gt; in the popup menu choose the
base in which numbers without a prefix are read, and switch the display to the
&lt;a href=&quot;help:4011&quot;&gt;Base&lt;/a&gt; mode in that base. The key of the chosen base (bin, oct, dec or
hex in the extended pane) is marked.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;A prefix reads a single number in another base: &lt;tt&gt;0b&lt;/tt&gt; binary, &lt;tt&gt;0o&lt;/tt&gt; octal,
&lt;tt&gt;0d&lt;/tt&gt; decimal, &lt;tt&gt;0h&lt;/tt&gt; or &lt;tt&gt;0x&lt;/tt&gt; hexadecimal. In hexadecimal, &lt;tt&gt;0b&lt;/tt&gt; and
&lt;tt&gt;0d&lt;/tt&gt; are still prefixes.&lt;/li&gt;
&lt;li&gt;The Base display shows the integer part only; a negative value appears as its 32-bit two&apos;s
complement (-1 is &lt;tt&gt;FFFFFFFF&lt;/tt&gt;).&lt;/li&gt;
&lt;li&gt;The keys &lt;b&gt;bin&lt;/b&gt;, &lt;b&gt;oct&lt;/b&gt;, &lt;b&gt;dec&lt;/b&gt; and &lt;b&gt;hex&lt;/b&gt; show the value once in their base
and leave the mode as it was.&lt;/li&gt;
&lt;li&gt;Definitions of your functions are always read in decimal.&lt;/li&gt;
&lt;li&gt;The operators &lt;tt&gt;%&lt;/tt&gt;, &lt;tt&gt;&amp;amp;&lt;/tt&gt;, &lt;tt&gt;@&lt;/tt&gt;, &lt;tt&gt;|&lt;/tt&gt; and &lt;tt&gt;~&lt;/tt&gt; work on the
integer parts (see &lt;a href=&quot;help:2001&quot;&gt;The input line&lt;/a&gt;).&lt;/li&gt;
&lt;/ul&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
&lt;p&gt;&lt;b&gt;Save settings&lt;/b&gt; keeps the calculator mode (display mode, base, angle unit and
precision) and the layout (extended pane open or closed, keypad folded or not, and the window
position) for the next start. The mode is kept only by this command.&lt;/p&gt;
&lt;p&gt;The layout is also kept when the calculator closes, unless the &lt;a href=&quot;help:4100&quot;&gt;Initial
window&lt;/a&gt; option is &quot;At saved position&quot;; with &quot;At mouse pointer&quot; the window position is not
kept at all.&lt;/p&gt;

&lt;h3&gt;Where settings live&lt;/h3&gt;
&lt;p&gt;Settings, options, your symbols and the last answer are kept in the profile
&lt;tt&gt;tallypad.ini&lt;/tt&gt; in the home directory: the directory named by the environment variable
&lt;tt&gt;TALLYPAD_HOME&lt;/tt&gt; if it exists, otherwise &lt;tt&gt;.tallypad&lt;/tt&gt; in your home directory if it
exists, otherwise your home directory if the profile is already there, otherwise
&lt;tt&gt;tallypad&lt;/tt&gt; in your configuration directory (&lt;tt&gt;$XDG_CONFIG_HOME&lt;/tt&gt;, by default
&lt;tt&gt;~/.config&lt;/tt&gt;). The input history file &lt;tt&gt;tallypad.his&lt;/tt&gt; lies beside the profile.&lt;/p&gt;
&lt;p&gt;The calculator also takes these command-line switches:&lt;/p&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;/ini NAME&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;another profile file name in the home directory&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;/import FILE&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;&lt;a href=&quot;help:4020&quot;&gt;imports a symbol file&lt;/a&gt; at start&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;/nosplash&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;starts without the &lt;a href=&quot;help:6001&quot;&gt;product
information&lt;/a&gt; window&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;/noicon&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;keeps the default window icon&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;/noanim&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;switches the button animation off while no options are
stored&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing and exporting symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
&lt;p&gt;&lt;b&gt;Export symbols...&lt;/b&gt; writes all your &lt;a href=&quot;help:3001&quot;&gt;variables and functions&lt;/a&gt; to a
text file, one per line; &lt;b&gt;Import symbols...&lt;/b&gt; reads such a file and defines its symbols.
Both ask for the file name; the first time they propose &lt;tt&gt;symbols.txt&lt;/tt&gt;, afterwards the
file chosen last.&lt;/p&gt;

&lt;h3&gt;The file&lt;/h3&gt;
&lt;p&gt;First the variables, then the functions:&lt;/p&gt;
&lt;pre&gt;r= 2
f(x;y)= #*#1+#&lt;/pre&gt;
&lt;ul&gt;
&lt;li&gt;A variable is written with its value in the current display mode, precision and number
standard, so it keeps only as many digits as the precision shows. A mode whose text would not
read back as the same number, such as Base, writes the value in Normal instead.&lt;/li&gt;
&lt;li&gt;A function is written with its declared parameters and its definition with numbered
parameters. On import the definition may use either the numbers or the parameter names:
&lt;tt&gt;f(x;y)= x*y+x&lt;/tt&gt; reads the same.&lt;/li&gt;
&lt;li&gt;The &lt;tt&gt;=&lt;/tt&gt; and the blanks are optional: &lt;tt&gt;r = 2*pi&lt;/tt&gt;, &lt;tt&gt;r=2*pi&lt;/tt&gt; and
&lt;tt&gt;r 2*pi&lt;/tt&gt; are alike. A variable&apos;s definition is evaluated when its line is read, so it may
use the lines before it.&lt;/li&gt;
&lt;li&gt;Lines that do not begin with a name, for example empty lines or lines that begin with
&lt;tt&gt;#&lt;/tt&gt;, &lt;tt&gt;;&lt;/tt&gt; or a digit, are skipped and can serve as comments.&lt;/li&gt;
&lt;li&gt;A function line without its &lt;tt&gt;)&lt;/tt&gt; ends the import as the end of the file would.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;An import that fails at a line shows a message; the lines before it stay defined for the
run, but nothing is kept for the next start. A file without any symbol line also fails. The
file can be given at start with the switch &lt;tt&gt;/import&lt;/tt&gt;.&lt;/p&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
&lt;p&gt;The Options dialog sets how the calculator writes numbers and behaves. &lt;b&gt;OK&lt;/b&gt; keeps the
options, &lt;b&gt;Cancel&lt;/b&gt; or Esc leaves them as they were. Tab moves to each group of round buttons
at its chosen button, to each check box and to the buttons; the arrow keys change the choice
within a group of round buttons, and Space checks or clears a box. Enter presses OK.&lt;/p&gt;

&lt;h3&gt;Standard&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;PM&lt;/b&gt;&lt;/td&gt;&lt;td&gt;the national decimal sign, × and ÷&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;ISO 31-0&lt;/b&gt;&lt;/td&gt;&lt;td&gt;a decimal comma or point (the national one, a comma when it is
neither), · after a comma or × after a point, and /&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;ASCII&lt;/b&gt;&lt;/td&gt;&lt;td&gt;the national decimal sign, * and /&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;The national decimal sign is the one of your numeric locale. The standard gives the keypad its
decimal, multiplication and division keys, the signs typed for &lt;tt&gt;*&lt;/tt&gt; and &lt;tt&gt;/&lt;/tt&gt;, and the
decimal sign of results. Input in any of the standards is understood, whichever is chosen;
definitions of your symbols are kept in one form and shown in the current standard.&lt;/p&gt;

&lt;h3&gt;Initial window&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;At mouse pointer&lt;/b&gt;: the window opens at the mouse pointer; its position is not kept.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;At last position&lt;/b&gt;: it opens where it was when the calculator last closed.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;At saved position&lt;/b&gt;: it opens where it was at the last
&lt;a href=&quot;help:4019&quot;&gt;Save settings&lt;/a&gt;.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Power options&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Dynamic EXE button&lt;/b&gt;: EXE while a result is shown evaluates the last input again; after
&lt;tt&gt;Ans*2&lt;/tt&gt; each EXE doubles the answer. Off, EXE then does nothing.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Copy result to clipboard&lt;/b&gt;: each result shown is also put on the clipboard, as
shown.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Force ISO compliance&lt;/b&gt;: only ISO signs are accepted: × or · to multiply and / to
divide (&lt;tt&gt;*&lt;/tt&gt;, &lt;tt&gt;**&lt;/tt&gt; and ÷ are refused), a number must not begin with its decimal
sign, and &lt;tt&gt;% &amp;amp; @ | ~&lt;/tt&gt; and the base prefixes work only in a base other than decimal or
in the Base display. It selects &quot;ISO 31-0&quot; and greys out the other standards.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Input options&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Num lock sensitivity&lt;/b&gt;: the number pad&apos;s digits and decimal key press the keypad only
while Num Lock is on; otherwise they move the caret and step through the history. The pad&apos;s
operators and Enter always act.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Button animation&lt;/b&gt;: a key typed on the keyboard shows its keypad button pressed while
the key is held, and acts when it is released.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Persistent input history&lt;/b&gt;: the input history is kept in &lt;tt&gt;tallypad.his&lt;/tt&gt; between
runs. Switching it off deletes the file.&lt;/li&gt;
&lt;/ul&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
&lt;p&gt;The product information box shows the program&apos;s name, its version and its stage. The same
box, without its OK button, shows the progress of the start; the switch &lt;tt&gt;/nosplash&lt;/tt&gt;
starts without it. OK, Enter or Esc closes the box.&lt;/p&gt;
&lt;p&gt;See the &lt;a href=&quot;help:1001&quot;&gt;Introduction&lt;/a&gt; for how to use the calculator.&lt;/p&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TallyPad Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Backspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>power of ten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exponential function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyperbolic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arc sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arc cosine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arc tangent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x squared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>square root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x cubed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cube root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x to the power y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start of line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary logarithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>power of two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fractional part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result history value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arc tangent of y and x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integer part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equals sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in binary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in octal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Octal prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in hexadecimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexadecimal prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No keyboard key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; with Inverse: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Octal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radians (rad)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degrees (deg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grads (gon)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variables...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Functions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mi~nimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Save settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Import symbols...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Export symbols...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intro~duction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Help contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~Product information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Settings cannot be saved: %1 cannot be written. TallyPad goes on, but options, symbols, layout and history changed in this run will be lost when it ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings cannot be saved now: another program holds the lock of %1. TallyPad goes on and tries again at each change; what cannot be saved then is lost when it ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings could not be saved as TallyPad closes: %1 cannot be written. The layout, the window&apos;s position and the last answer of this run are lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The input history cannot be saved: %1 cannot be written. TallyPad goes on, but the lines entered in this run will be lost when it ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The input history could not be saved as TallyPad closes: %1 cannot be written. The lines entered in this run are lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not every variable can be saved: %1 keeps 64, and those of this window come first. These, saved from another window, are no longer kept there: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not every function can be saved: %1 keeps 64, and those of this window come first. These, saved from another window, are no longer kept there: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings folder %1 (from %2) cannot be used: it is not a folder TallyPad can make its own folder in. The settings are kept in %3 instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The symbol could not be updated. Check that the declaration is valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable list space exhausted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function list space exhausted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The INI file is either newer or much older than the current program version. Proceed anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol file &apos;%s&apos; could not be opened for import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol file &apos;%s&apos; could not be opened for export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol could not be exported/written to file. Export aborted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol could not be imported/read from file. Import aborted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating point exception (%X). This may sometimes be caused by a corrupt INI file. In order to correct the problem you may have to delete the file %s and restart the calculator. You can choose to ignore the exception at your own risk. Ignore?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not exported, as no number can be written for their values: %1. The file names them in comment lines.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Initializing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating main window...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading user symbols...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
