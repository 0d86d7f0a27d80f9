ogrenci adi = input("Öğrencinin adı: ")
numara = int(input("Okul numarası: "))
print("Kayıt bilgileri")
print("Ad:", ogrenci adi)
print("Numara:", numara)
if numara < 500:
    print("Sabahçı grubu")
else:
    print("Öğlenci grubu")
