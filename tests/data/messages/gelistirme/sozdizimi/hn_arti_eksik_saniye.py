sure = int(input("Süre (saniye): "))
dk = sure // 60
sn = sure % 60
print("Toplam: " + str(sure) + " saniye")
print("Yani " + str(dk) + " dakika " str(sn) + " saniye")
