saat = int(input("Saat kaç? (0-23) "))
if saat < 9:
    print("Mesai henüz başlamadı.")
elif saat < 18:
    print("Mesai saatindeyiz.")
else:
    print("Mesai bitti.")
