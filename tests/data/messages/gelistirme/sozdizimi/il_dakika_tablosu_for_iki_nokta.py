print("Dakika - Saniye tablosu")
for dakika in range(1, 6)
    saniye = dakika * 60
    print(dakika, "dakika =", saniye, "saniye")
print("Tablo bitti.")
