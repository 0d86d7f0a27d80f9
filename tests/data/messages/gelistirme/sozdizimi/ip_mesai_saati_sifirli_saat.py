saat = int(input("Saat kaç? (0-23) "))
if saat < 09:
    print("Mesai henüz başlamadı.")
elif saat < 18:
    print("Mesai saatindeyiz.")
else:
    print("Mesai bitti.")
