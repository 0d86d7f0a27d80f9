not_ = 40
if not_ >= 50:
    durum = "geçti"
print(durum)
