hiz = int(input("Hızınız (km/s): "))
if hiz <= 50:
    print("Yasal hız.")
elif hiz <= 70:
    print("Uyarı: biraz yavaşlayın.")
else:
    print("Ceza yazıldı!")
