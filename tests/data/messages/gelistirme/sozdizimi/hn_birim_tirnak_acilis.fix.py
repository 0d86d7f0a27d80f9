sure = int(input("Kaç dakika koştun? "))
hiz = 8
mesafe = sure * hiz / 60
print("Süre: " + str(sure) + " dakika")
print("Hız: " + str(hiz) + " km/sa")
print("Mesafe: " + str(round(mesafe, 2)) + " km")
