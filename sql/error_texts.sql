-- The run-time error texts: Config/error_texts.db.
-- Column 0 is the English error line of a Python traceback with its variable parts marked:
-- a quoted text ('x' or "x"), a parenthesised or bracketed text, func() for a called name,
-- <TYPE> and ? for one token, # for a number. What stands between quotes does not count; the
-- placeholders '@1', '@2', '@3' are also written, word for word, into the Turkish text, where the
-- values of the actual error line replace them. Rows are tried in this order; the first that
-- fits the error line is used.
CREATE TABLE errorMessage (
    template TEXT NOT NULL,
    hash TEXT NOT NULL UNIQUE,
    turkish TEXT NOT NULL
);

INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name ''@1'' is not defined. Did you mean: ''@2''?',
     'name_did_you_mean',
     '''@1'' adında bir değişken ya da fonksiyon tanımlanmamış. Bunu mu demek istediniz: ''@2''?');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name ''@1'' is not defined. Did you forget to import ''@2''?',
     'name_forgot_import',
     '''@1'' adı tanımlanmamış. Bu modülü kullanmadan önce içe aktarmayı (import) mı unuttunuz: ''@2''?');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('NameError: name ''@1'' is not defined',
     'name_not_defined',
     '''@1'' adında bir değişken ya da fonksiyon tanımlanmamış. Adı doğru yazdığınızdan ve kullanmadan önce tanımladığınızdan emin olun.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('UnboundLocalError: cannot access local variable ''@1'' where it is not associated with a value',
     'unbound_local',
     '''@1'' yerel değişkeni, fonksiyonun içinde kendisine bir değer verilmeden kullanıldı. Değişkene kullanmadan önce bir değer verin ya da dışarıdaki değişkeni kullanacaksanız fonksiyonun başına global yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('UnboundLocalError: local variable ''@1'' referenced before assignment',
     'unbound_local_old',
     '''@1'' yerel değişkeni, fonksiyonun içinde kendisine bir değer verilmeden kullanıldı. Değişkene kullanmadan önce bir değer verin ya da dışarıdaki değişkeni kullanacaksanız fonksiyonun başına global yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: can only concatenate str (not "@1") to str',
     'concat_str',
     'Bir metne (str) + işaretiyle yalnızca başka bir metin eklenebilir. Burada metne (türü "@1") olan bir değer eklenmeye çalışıldı. Sayıyı metne eklemek için önce str() ile metne çevirin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: can only concatenate list (not "@1") to list',
     'concat_list',
     'Bir listeye (list) + işaretiyle yalnızca başka bir liste eklenebilir. Burada listeye (türü "@1") olan bir değer eklenmeye çalışıldı. Tek bir öğe eklemek için append() kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: can only concatenate tuple (not "@1") to tuple',
     'concat_tuple',
     'Bir demete (tuple) + işaretiyle yalnızca başka bir demet eklenebilir. Burada demete (türü "@1") olan bir değer eklenmeye çalışıldı.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: unsupported operand type(s) for ?: ''@1'' and ''@2''',
     'unsupported_operand',
     '''@1'' ile ''@2'' türündeki değerler arasında bu işlem (?) yapılamaz. İki değerin türünü birbirine uygun hâle getirin; örneğin int(), float() ya da str() ile dönüştürün.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: ''@1'' not supported between instances of ''@2'' and ''@3''',
     'not_supported_between',
     '''@2'' ve ''@3'' türündeki değerler ''@1'' işleciyle karşılaştırılamaz. Karşılaştırmadan önce iki değeri aynı türe çevirin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() takes # positional argument but # were given',
     'takes_positional_one',
     'func() fonksiyonu # argüman alır ama # argümanla çağrıldı. Fonksiyonu tanımındaki kadar argümanla çağırın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() takes # positional arguments but # were given',
     'takes_positional_many',
     'func() fonksiyonu # argüman alır ama # argümanla çağrıldı. Fonksiyonu tanımındaki kadar argümanla çağırın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() takes # positional arguments but # was given',
     'takes_positional_was',
     'func() fonksiyonu # argüman alır ama # argümanla çağrıldı. Fonksiyonu tanımındaki kadar argümanla çağırın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() takes from # to # positional arguments but # were given',
     'takes_from_to',
     'func() fonksiyonu en az # en çok # argüman alır ama # argümanla çağrıldı.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() missing # required positional argument: ''@1''',
     'missing_one_arg',
     'func() fonksiyonu çağrılırken # zorunlu argüman verilmedi: ''@1''. Fonksiyonu tanımındaki bütün argümanlarla çağırın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() missing # required positional arguments: ''@1'' and ''@2''',
     'missing_two_args',
     'func() fonksiyonu çağrılırken # zorunlu argüman verilmedi: ''@1'' ve ''@2''. Fonksiyonu tanımındaki bütün argümanlarla çağırın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() got an unexpected keyword argument ''@1''',
     'unexpected_keyword',
     'func() fonksiyonunun ''@1'' adında bir argümanı yok. Argümanın adını doğru yazdığınızdan emin olun.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: func() takes exactly one argument (# given)',
     'exactly_one_arg',
     'func() fonksiyonu yalnızca bir argüman alır; oysa (# argüman verildi).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: ''@1'' object is not callable',
     'not_callable',
     '''@1'' türündeki bir değer fonksiyon gibi çağrılamaz. Değerden sonra parantez koymadığınızdan ve bir fonksiyonun adını değişken adı olarak kullanmadığınızdan emin olun.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: ''@1'' object is not subscriptable',
     'not_subscriptable',
     '''@1'' türündeki bir değerin öğelerine köşeli parantezle ([]) erişilemez. Köşeli parantez yalnızca liste, demet, metin ve sözlük gibi değerlerde kullanılır.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: ''@1'' object is not iterable',
     'not_iterable',
     '''@1'' türündeki bir değerin öğeleri tek tek gezilemez; bu yüzden for döngüsünde kullanılamaz. Bir sayıya kadar dönmek için range() kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: ''@1'' object does not support item assignment',
     'no_item_assignment',
     '''@1'' türündeki bir değerin öğeleri değiştirilemez. Metinler ve demetler değiştirilemeyen türlerdir; değişmiş hâliyle yeni bir değer oluşturun.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: ''@1'' object cannot be interpreted as an integer',
     'not_integer',
     'Burada bir tam sayı (int) gerekiyor ama ''@1'' türünde bir değer verildi. Gerekirse değeri int() ile tam sayıya çevirin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: object of type ''@1'' has no len()',
     'no_len',
     '''@1'' türündeki bir değerin uzunluğu len() ile bulunamaz. len() yalnızca metin, liste, demet ve sözlük gibi değerlerde kullanılır.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: list indices must be integers or slices, not <TYPE>',
     'list_indices',
     'Listenin öğelerine yalnızca tam sayı sıra numaralarıyla erişilebilir; burada sıra numarası olarak <TYPE> türünde bir değer kullanıldı.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: tuple indices must be integers or slices, not <TYPE>',
     'tuple_indices',
     'Demetin öğelerine yalnızca tam sayı sıra numaralarıyla erişilebilir; burada sıra numarası olarak <TYPE> türünde bir değer kullanıldı.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: string indices must be integers, not ''@1''',
     'string_indices',
     'Metnin karakterlerine yalnızca tam sayı sıra numaralarıyla erişilebilir; burada sıra numarası olarak ''@1'' türünde bir değer kullanıldı.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: string indices must be integers',
     'string_indices_old',
     'Metnin karakterlerine yalnızca tam sayı sıra numaralarıyla erişilebilir.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: unhashable type: ''@1''',
     'unhashable',
     '''@1'' türündeki bir değer sözlükte anahtar ya da kümede öğe olamaz; çünkü değiştirilebilen bir türdür. Onun yerine demet (tuple) ya da metin kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: can''t multiply sequence by non-int of type ''float''',
     'multiply_float',
     'Bir metin, liste ya da demet yalnızca tam sayıyla (int) çarpılabilir; ondalıklı bir sayıyla (float) çarpılamaz. Bir sayıyı 3,14 gibi virgülle yazdıysanız Python onu iki değerli bir demet sayar: ondalık ayırıcı olarak nokta kullanın (3.14).');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: int() argument must be a string, a bytes-like object or a real number, not ''@1''',
     'int_argument',
     'int() fonksiyonuna bir metin ya da sayı verilmelidir; burada ''@1'' türünde bir değer verildi.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: invalid literal for int() with base #: ''@1''',
     'int_literal',
     '''@1'' değeri # tabanında bir tam sayıya (int) çevrilemez. Çevrilecek metnin yalnızca rakamlardan oluştuğundan emin olun.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: could not convert string to float: ''@1''',
     'float_literal',
     '''@1'' değeri ondalıklı bir sayıya (float) çevrilemez. Metnin bir sayı olduğundan ve ondalık ayırıcı olarak virgül değil nokta kullandığınızdan emin olun.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: too many values to unpack (expected #)',
     'unpack_too_many',
     'Eşittirin sağında soldaki # değişkene dağıtılabilecek olandan daha çok değer var. Değişkenlerin ve değerlerin sayısını eşitleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: not enough values to unpack (expected #, got #)',
     'unpack_not_enough',
     'Eşittirin solunda # değişken var ama sağda yalnızca # değer bulundu. Değişkenlerin ve değerlerin sayısını eşitleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: list.remove(x): x not in list',
     'list_remove',
     'remove() ile listeden çıkarılmak istenen değer listede yok. Önce in ile değerin listede olup olmadığını denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: math domain error',
     'math_domain',
     'Matematik fonksiyonuna tanımlı olmadığı bir değer verildi; örneğin negatif bir sayının karekökü ya da sıfırın logaritması alınamaz.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('IndexError: list index out of range',
     'list_index',
     'Listede olmayan bir sıra numarasına erişilmeye çalışıldı. Sıra numaraları 0 ile başlar ve listenin uzunluğundan bir eksikte biter.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('IndexError: list assignment index out of range',
     'list_assignment_index',
     'Listede olmayan bir sıra numarasına değer atanmaya çalışıldı. Listenin sonuna yeni bir öğe eklemek için append() kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('IndexError: string index out of range',
     'string_index',
     'Metinde olmayan bir sıra numarasındaki karaktere erişilmeye çalışıldı. Sıra numaraları 0 ile başlar ve metnin uzunluğundan bir eksikte biter.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('IndexError: tuple index out of range',
     'tuple_index',
     'Demette olmayan bir sıra numarasına erişilmeye çalışıldı. Sıra numaraları 0 ile başlar.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('IndexError: pop from empty list',
     'pop_empty',
     'Boş bir listeden pop() ile öğe alınamaz. Önce listenin boş olmadığını denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('KeyError: ''@1''',
     'key_quoted',
     'Sözlükte ''@1'' anahtarı yok. Anahtarın adını denetleyin ya da anahtar yoksa hata vermeyen get() yöntemini kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('KeyError: ?',
     'key_other',
     'Sözlükte ? anahtarı yok. Anahtarı denetleyin ya da anahtar yoksa hata vermeyen get() yöntemini kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ZeroDivisionError: division by zero',
     'division_by_zero',
     'Bir sayı sıfıra bölünemez. Bölmeden önce bölenin sıfır olmadığını denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ZeroDivisionError: float division by zero',
     'float_division_by_zero',
     'Bir sayı sıfıra bölünemez. Bölmeden önce bölenin sıfır olmadığını denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ZeroDivisionError: integer division or modulo by zero',
     'integer_division_by_zero',
     'Tam sayı bölmesinde (//) ya da kalan bulmada (%) bölen sıfır olamaz. İşlemden önce bölenin sıfır olmadığını denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ZeroDivisionError: integer modulo by zero',
     'integer_modulo_by_zero',
     'Kalan bulmada (%) bölen sıfır olamaz. İşlemden önce bölenin sıfır olmadığını denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: ''@1'' object has no attribute ''@2''. Did you mean: ''@3''?',
     'attribute_did_you_mean',
     '''@1'' türündeki değerin bu adda bir özelliği ya da yöntemi yok: ''@2''. Bunu mu demek istediniz: ''@3''?');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: ''@1'' object has no attribute ''@2''',
     'attribute',
     '''@1'' türündeki değerin ''@2'' adında bir özelliği ya da yöntemi yok. Adı doğru yazdığınızdan emin olun.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: module ''@1'' has no attribute ''@2''. Did you mean: ''@3''?',
     'module_attribute_did_you_mean',
     '''@1'' modülünde bu adda bir şey yok: ''@2''. Bunu mu demek istediniz: ''@3''?');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('AttributeError: module ''@1'' has no attribute ''@2''',
     'module_attribute',
     '''@1'' modülünde ''@2'' adında bir şey yok. Adı doğru yazdığınızdan emin olun.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ModuleNotFoundError: No module named ''@1''',
     'module_not_found',
     '''@1'' adında bir modül bulunamadı. Modülün adını doğru yazdığınızdan emin olun; başka bir paketin modülüyse önce o paketi kurun.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ImportError: cannot import name ''@1'' from ''@2'' (@3)',
     'cannot_import_name',
     '''@2'' modülünde ''@1'' adında bir şey bulunamadığı için içe aktarılamadı. Adın yazılışını denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('IndentationError: expected an indented block after ''@1'' statement on line #',
     'indented_block_after',
     '#. satırdaki ''@1'' ifadesinden sonra içeriden başlayan (girintili) bir kod bloğu gelmeli. Bloğun satırlarını dört boşluk içeriden başlatın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('IndentationError: expected an indented block after function definition on line #',
     'indented_block_after_def',
     '#. satırdaki fonksiyon tanımından sonra içeriden başlayan (girintili) bir kod bloğu gelmeli. Fonksiyonun satırlarını dört boşluk içeriden başlatın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('IndentationError: expected an indented block',
     'indented_block',
     'Bu satırdan önce iki nokta (:) ile biten bir satır var; ardından içeriden başlayan (girintili) bir kod bloğu gelmeli.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('IndentationError: unexpected indent',
     'unexpected_indent',
     'Bu satır gereksiz yere içeriden (girintili) başlıyor. Satırın başındaki fazla boşlukları silin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('IndentationError: unindent does not match any outer indentation level',
     'unindent_mismatch',
     'Bu satırın girintisi, üstteki blokların hiçbirinin girintisiyle aynı hizada değil. Satır başlarındaki boşlukları denetleyin ve Tab ile boşluğu karıştırmayın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: invalid syntax. Perhaps you forgot a comma?',
     'forgot_comma',
     'Python bu satırı anlayamadı. Değerlerin arasına virgül koymayı unutmuş olabilirsiniz.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: invalid syntax',
     'invalid_syntax',
     'Python bu satırı anlayamadı (yazım hatası). Eksik ya da fazla bir işaret, parantez ya da tırnak olup olmadığını denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: ''@1'' was never closed',
     'never_closed',
     'Açılan ''@1'' işareti hiç kapatılmamış. Karşılığı olan kapatma işaretini ekleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: unterminated string literal (detected at line #)',
     'unterminated_string',
     'Tırnakla başlayan metin aynı satırda kapatılmamış. Metnin sonuna, başındaki tırnağın aynısını koyun.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: unterminated triple-quoted string literal (detected at line #)',
     'unterminated_triple',
     'Üç tırnakla başlayan metin hiç kapatılmamış. Metnin sonuna da aynı üç tırnağı koyun.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: expected '':''',
     'expected_colon',
     'Bu satırın sonunda iki nokta (:) eksik. if, elif, else, for, while, def ve class satırları iki nokta ile biter.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: Missing parentheses in call to ''print''. Did you mean print(...)?',
     'print_parentheses',
     'print bir fonksiyondur ve parantezle çağrılır; örneğin print("Merhaba") yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: invalid character ''@1'' (U+@2)',
     'invalid_character',
     'Satırda Python''un tanımadığı ''@1'' karakteri var. Bu karakteri silin ya da bir metnin içindeyse tırnak içine alın. Metni bir kelime işlemciden kopyaladıysanız eğik tırnakları (“ ” ‘ ’) klavyedeki düz tırnaklarla (" ya da '') değiştirin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: ''@1'' outside function',
     'outside_function',
     '''@1'' yalnızca bir fonksiyonun içinde kullanılabilir.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: cannot assign to ?',
     'cannot_assign',
     'Eşittirin soluna yalnızca bir değişken adı yazılabilir; buradaki ifadeye (?) değer atanamaz. Karşılaştırma yapacaksanız = yerine == kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: positional argument follows keyword argument',
     'positional_after_keyword',
     'Adıyla verilen argümanlardan (ad=değer) sonra adsız bir argüman yazılamaz. Önce adsız argümanları yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: leading zeros in decimal integer literals are not permitted; use an 0o prefix for octal integers',
     'leading_zeros',
     'Tam sayılar 0 ile başlayamaz. Sayının başındaki sıfırları silin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('RecursionError: maximum recursion depth exceeded',
     'recursion',
     'Fonksiyon kendini durmadan çağırdığı için en büyük özyineleme derinliği aşıldı. Özyinelemenin bir bitiş koşulu olduğundan ve bu koşula ulaşıldığından emin olun.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('RecursionError: maximum recursion depth exceeded while calling a Python object',
     'recursion_calling',
     'Fonksiyon kendini durmadan çağırdığı için en büyük özyineleme derinliği aşıldı. Özyinelemenin bir bitiş koşulu olduğundan ve bu koşula ulaşıldığından emin olun.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('RecursionError: maximum recursion depth exceeded in comparison',
     'recursion_comparison',
     'Fonksiyon kendini durmadan çağırdığı için en büyük özyineleme derinliği aşıldı. Özyinelemenin bir bitiş koşulu olduğundan emin olun.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('FileNotFoundError: [Errno #] No such file or directory: ''@1''',
     'file_not_found',
     '''@1'' adında bir dosya ya da klasör bulunamadı. Dosyanın adını ve programın çalıştığı klasörü denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('IsADirectoryError: [Errno #] Is a directory: ''@1''',
     'is_a_directory',
     '''@1'' bir klasör; dosya gibi açılamaz. Klasörün içindeki bir dosyanın adını verin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('PermissionError: [Errno #] Permission denied: ''@1''',
     'permission_denied',
     '''@1'' dosyasına erişme izniniz yok. Başka bir dosya seçin ya da dosyayı kendi klasörünüze kopyalayın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('EOFError: EOF when reading a line',
     'eof_input',
     'input() okunacak bir giriş bulamadı; program girdi beklerken giriş kapandı.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: invalid syntax. Maybe you meant ''@1'' or ''@2'' instead of ''@3''?',
     'assign_in_condition',
     'Koşulda = (atama) kullanılmış. İki değeri karşılaştırmak için ''@1'' yazın, örneğin: if sifre == "1234":');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: cannot assign to ? ? here. Maybe you meant ''@1'' instead of ''@2''?',
     'cannot_assign_here_two',
     'Eşittirin soluna yalnızca bir değişken adı yazılabilir; burada solda bir fonksiyon çağrısı ya da bir ifade var. Karşılaştırma yapacaksanız = yerine ''@1'' kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('SyntaxError: cannot assign to ? here. Maybe you meant ''@1'' instead of ''@2''?',
     'cannot_assign_here',
     'Eşittirin soluna yalnızca bir değişken adı yazılabilir; burada solda bir değer ya da ifade var. Karşılaştırma yapacaksanız = yerine ''@1'' kullanın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: chr() arg not in range(0x110000)',
     'chr_range',
     'chr() yalnızca 0 ile 1114111 arasındaki bir sayıyı karaktere çevirebilir. Verdiğiniz sayının eksi olmadığını ve çok büyük olmadığını denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('IndexError: Replacement index # out of range for positional args tuple',
     'format_index',
     'Metindeki {} yer tutucuları format() içine yazılan değerlerden çok: # numaralı yer tutucunun değeri yok (sayma 0 ile başlar). Her {} için format() içine bir değer yazın.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: ''@1'' is not in list',
     'not_in_list',
     '''@1'' listede yok, bu yüzden sırası bulunamadı. Aramadan önce değerin listede olup olmadığını in ile denetleyin, örneğin: if deger in liste:');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('ValueError: list.index(x): x not in list',
     'not_in_list_old',
     'Aranan değer listede yok, bu yüzden sırası bulunamadı. Aramadan önce değerin listede olup olmadığını in ile denetleyin.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: ''@1'' is an invalid keyword argument for func()',
     'invalid_keyword',
     'func() fonksiyonunun ''@1'' adında bir argümanı yok. Adını doğru yazdığınızdan emin olun; print() için satır sonu end="" ve ayırıcı sep=" " ile verilir.');
INSERT INTO errorMessage (template, hash, turkish) VALUES
    ('TypeError: type <TYPE> doesn''t define __round__ method',
     'round_type',
     'round() yalnızca sayıları yuvarlayabilir; burada <TYPE> türünde bir değer verildi. Metni önce float() ile sayıya çevirin.');
