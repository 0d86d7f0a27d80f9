sayi = "5"
print(-sayi)
