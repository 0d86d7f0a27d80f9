ogrenci = input("Öğrenci misiniz (e/h): ") == "e"
yas = int(input("Yaşınız: "))
if not ogrenci and yas < 65:
    print("Tam bilet: 40 TL")
else:
    print("İndirimli bilet: 20 TL")
