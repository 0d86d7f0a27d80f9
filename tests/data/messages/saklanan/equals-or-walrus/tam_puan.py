def degerlendir(puan):
    if puan < 50:
        return "Kaldı"
    elif puan = 100:
        return "Tam puan"
    return "Geçti"

print(degerlendir(100))
