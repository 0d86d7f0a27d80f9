rehber = {"Ali": "111", "Veli": "222"}
    yeni = input("Yeni kişi adı: ")
tel = input("Telefonu: ")
rehber[yeni] = tel
print(len(rehber), "kişi var:", sorted(rehber))
