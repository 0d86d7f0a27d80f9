skor = 0

def puan_ekle(puan):
    global skor
    print("Eski skor:", skor)
    skor += puan

puan_ekle(int(input("Kazanılan puan: ")))
print("Yeni skor:", skor)
