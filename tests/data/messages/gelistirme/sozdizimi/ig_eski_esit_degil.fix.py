def bolunebilir_mi(sayi, bolen=3):
    return sayi % bolen == 0

while True:
    try:
        bolen = int(input("Bölen: "))
        if bolen != 0:
            break
        print("Bölen sıfır olamaz.")
    except ValueError:
        print("Sayı girin.")
print(f"12, {bolen} ile bölünür mü? {bolunebilir_mi(12, bolen)}")
