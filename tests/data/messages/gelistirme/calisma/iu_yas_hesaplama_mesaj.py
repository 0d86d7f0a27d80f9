dogum = int(input("Doğum yılınız: "))
yas = 2024 - dogum
print("Bu yıl " + yas + " yaşına giriyorsunuz.")
print("Hesaplama tamamlandı.")
