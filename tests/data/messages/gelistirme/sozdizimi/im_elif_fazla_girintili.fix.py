puan = int(input("Oyun puanı: "))
if puan > 1000:
    print("Altın madalya")
elif puan > 500:
    print("Gümüş madalya")
else:
    print("Bronz madalya")
