şehir = input("Hangi şehre gidiyorsunuz? ")
if şehir == "İstanbul":
    print("İstanbul'un köprüleri çok güzeldir.")
else:
    print(f"{şehir} yolculuğunuz keyifli geçsin.")
