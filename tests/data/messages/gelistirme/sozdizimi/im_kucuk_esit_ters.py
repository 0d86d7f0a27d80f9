hiz = int(input("Hızınız (km/s): "))
if hiz =< 50:
    print("Hız sınırındasınız")
elif hiz <= 70:
    print("Uyarı: yavaşlayın")
else:
    print("Ceza yazıldı!")
