puan = int(input("Oyundaki puanınız: "))
if puan => 1000:
    print("Altın rozet kazandınız!")
elif puan >= 500:
    print("Gümüş rozet kazandınız!")
else:
    print("Biraz daha çalışmalısınız.")
