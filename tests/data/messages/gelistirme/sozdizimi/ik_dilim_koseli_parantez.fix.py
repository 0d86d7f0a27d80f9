harfler = ["a", "b", "c", "ç", "d", "e"]
bas = int(input("Başlangıç: "))
son = int(input("Bitiş: "))
print("Seçilen parça:", harfler[bas:son])
print("Ters hali:", harfler[::-1])
