sayac = 0

def ziyaretci_geldi():
    sayac += 1
    global sayac

for i in range(int(input("Kaç ziyaretçi geldi? "))):
    ziyaretci_geldi()
print("Toplam ziyaretçi:", sayac)
