# Kelimeyi ikiye bölme
kelime = input("Bir kelime yaz: ")
ilk_uc = kelime[0 3]
print("İlk üç harf:", ilk_uc)
print("Geri kalan:", kelime[3:])
