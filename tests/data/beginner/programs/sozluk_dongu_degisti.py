notlar = {"Ali": 40, "Ayşe": 85}
for ad in notlar:
    if notlar[ad] < 50:
        notlar[ad + " (tekrar)"] = 0
