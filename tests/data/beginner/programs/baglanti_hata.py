def sunucuya_baglan(adres):
    raise ConnectionError("Sunucuya bağlanılamadı: " + adres)

sunucuya_baglan("okul.example")
