print("Öğrenci kayıt")
ad, soyad = input("Adınız ve soyadınız: ").split()
numara = int(input("Okul numaranız: "))

bas_harfler = ad[0] + "." + soyad[0] + "."
print("Hoş geldin", ad, soyad)
print("Numaran:", numara)
print("Baş harflerin:", bas_harfler)
