sayac = 0

def ziyaretci_geldi():
    global sayac
    sayac += 1

for i in range(int(input("Kaç ziyaretçi geldi? "))):
    ziyaretci_geldi()
print("Toplam ziyaretçi:", sayac)
