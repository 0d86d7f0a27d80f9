siparis = []
menu = ["Çay", "Kahve", "Ayran", "Limonata"]

i = 0
while i < len(menu):
    cevap = input(menu[i] + " ister misiniz? ")
    if cevap == evet:
        siparis.append(menu[i])
    else:
        break
    i = i + 1

print("Siparişiniz:", siparis)
print("Ürün sayısı:", len(siparis))
