sicaklik = int(input("Sıcaklık: "))
nem = int(input("Nem: "))
if sicaklik > 25 and
   nem < 60:
    print("Piknik için harika bir gün")
else:
    print("Evde kalalım")
