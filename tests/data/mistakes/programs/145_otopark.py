# girdi: 5
saat = int(input("Kaç saat park ettiniz? "))
if saat <= 1:
    ucret = 30
else:
    ucret = 30 + (saat - 1) * 15
if ucret > 120:
    ucret = 120
print("Otopark ücreti:", ucret, "TL")
