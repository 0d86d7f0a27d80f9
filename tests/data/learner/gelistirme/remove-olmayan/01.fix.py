kuyruk = ["Ayşe", "Burak", "Ceren", "Deniz"]
print("Sıradakiler:", kuyruk)
while len(kuyruk) > 0:
    ilk = kuyruk[0]
    print(ilk, "içeri alındı.")
    kuyruk.pop(0)
    print("Kalan kişi sayısı:", len(kuyruk))
print("Sırada kimse kalmadı.")
