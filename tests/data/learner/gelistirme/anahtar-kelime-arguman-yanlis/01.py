gün = 29
ay = 10
yıl = 1923
print("Cumhuriyetin ilanı:")
print(gün, ay, yıl, seperator=".")
geçen = 2024 - yıl
print("Aradan", geçen, "yıl geçti.")
if geçen >= 100:
    print("Cumhuriyet yüz yaşını geçti!")
