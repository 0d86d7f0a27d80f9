skor = 0

def puan_ekle(puan):
    print("Eski skor:", skor)
    global skor
    skor += puan

puan_ekle(int(input("Kazanılan puan: ")))
print("Yeni skor:", skor)
