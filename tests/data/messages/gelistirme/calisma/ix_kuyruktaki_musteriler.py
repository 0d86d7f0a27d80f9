kuyruk = ["Ali", "Zeynep", "Can"]
sira = 1
while len(kuyruk) >= 0:
    musteri = kuyruk.pop(0)
    print(f"{sira}. sırada {musteri} hizmet aldı.")
    sira += 1
print("Kuyrukta kimse kalmadı.")
